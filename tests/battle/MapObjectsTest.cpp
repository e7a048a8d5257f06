// Reading a level: the road's order, obstacles and their bonuses, present turrets, the crop, and
// the levels that must refuse to start.
#include "battle/support/BattleFixture.h"
#include "battle/units/Enemy.h"
#include "battle/units/Obstacle.h"
#include "platform/base/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/sprites/Sprite.h"
#include "platform/ui/Label.h"

#include <filesystem>

#include <gtest/gtest.h>

namespace {

using platform::Vec2;

// Loads small levels and checks what the map has made of them: road points, obstacles, bonuses,
// turrets, crop and start sign. The expected points are in pixels on tiles of 64, so the centre of
// tile (5,5) is (352,352). The last test loads faulty levels while a good map is on stage, and
// checks that each refusal leaves that map and the static battle state as they were.
class MapObjectsTest : public testsupport::BattleFixture {};

TEST_F(MapObjectsTest, WaypointsAreFollowedInTheirOrderNotTheFileOrder)
{
    writeWaves("1 1 1");
    ASSERT_TRUE(loadMap("road.tmx"));
    const std::vector<TivPoint>& road = map->getWayPoints();
    ASSERT_EQ(road.size(), 3u);
    EXPECT_EQ(road[0].order, 1);
    EXPECT_EQ(road[0].position, Vec2(352, 352));
    // On this road 3 leads down from the corner at tile (5,5), 1 leads up to the crop and the
    // start's 2 leads right.
    EXPECT_EQ(road[0].direction, 3);
    EXPECT_EQ(road[1].order, 2);
    EXPECT_EQ(road[2].order, 3);
    EXPECT_EQ(road[2].direction, 1);
    EXPECT_EQ(map->getStartPoint(), Vec2(96, 352));
    EXPECT_EQ(map->getStartDirection(), 2);
}

TEST_F(MapObjectsTest, CropRectangleIsFortyPointsAroundTheEndWithItsHealthBeside)
{
    writeWaves("1 1 1");
    ASSERT_TRUE(loadMap("road.tmx"));
    // The end is the centre of tile (10,5), at (672,352): 20 points less on each axis give the
    // corner, and 75 more in x give the health label.
    EXPECT_EQ(map->getGorvoRect(), platform::Rect(652, 332, 40, 40));
    EXPECT_EQ(map->getHpLabel()->getString(), "10");
    EXPECT_EQ(map->getHpLabel()->getPosition(), Vec2(747, 352));
    EXPECT_EQ(map->getSugarHP(), 10);
}

// The sign stands on the start where it can be seen whole; on a screen that crops the design
// area, or under the top bar, it moves in just far enough.
TEST_F(MapObjectsTest, TheStartSignIsSeenWholeOnEveryScreen)
{
    struct Case {
        const char* map;
        platform::Size screen;
        Vec2 sign;
    };
    // NO_BORDER scales by the larger ratio. For 1280 x 800 that is 800 / 512 = 1.5625, so 819.2 of
    // the 896 points are seen and the right edge lies at 857.6; the sign keeps 32 points from it,
    // at 825.6. In height it keeps 104 points from the visible top: 512 - 104 = 408.
    const Case cases[] = {
        {"road.tmx", {896, 512}, {96, 352}},              // in the open: on the start
        {"edgestarts.tmx", {896, 512}, {864, 408}},       // in the top row: down out of the top bar
        {"edgestarts.tmx", {1280, 800}, {825.6f, 408}},   // 16:10 crops the sides: in from the edge
        {"edgestarts.tmx", {2340, 1080}, {864, 358.5f}},  // 19.5:9 crops top and bottom
    };
    platform::Director* director = platform::Director::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.map) + " on " + std::to_string(int(c.screen.width)));
        director->setDesignResolution({896, 512}, platform::FitPolicy::NO_BORDER);
        director->setScreenSize(c.screen);
        writeWaves("1 1 1");
        ASSERT_TRUE(loadMap(c.map));
        const Vec2 sign = map->getStartSign()->getPosition();
        EXPECT_NEAR(sign.x, c.sign.x, 0.5f);
        EXPECT_NEAR(sign.y, c.sign.y, 0.5f);
        map->removeFromParent();
    }
}

TEST_F(MapObjectsTest, ObstaclesArePlacedByTheirBottomLeftWithTheirTableSize)
{
    writeWaves("1 1 1");
    ASSERT_TRUE(loadMap("road.tmx"));
    const platform::Vector<Obstacle>& obstacles = map->getObstacleArray();
    ASSERT_EQ(obstacles.size(), 3u);
    EXPECT_EQ(obstacles[0]->getObstacleType(), 2);  // "bigTree"
    EXPECT_EQ(obstacles[0]->getPosition(), Vec2(128, 64));
    EXPECT_EQ(obstacles[0]->getTileWidth(), 2);
    EXPECT_EQ(obstacles[0]->getHP(), 1200);
    EXPECT_TRUE(obstacles[1]->givesTurret);
    EXPECT_EQ(obstacles[2]->getObstacleType(), obstacleTypeByName("flower"));
    EXPECT_EQ(obstacles[2]->getLocalZOrder(), 12);
    // Exactly one of the two without a turret carries the prop, the other the collection item.
    EXPECT_NE(obstacles[0]->givesProp, obstacles[2]->givesProp);
    EXPECT_NE(obstacles[0]->givesCollection, obstacles[2]->givesCollection);
    EXPECT_FALSE(obstacles[1]->givesProp || obstacles[1]->givesCollection);
}

TEST_F(MapObjectsTest, ObstacleTypeStringsAndTheirFocusRectangle)
{
    struct Case {
        const char* name;
        int type, width, height;
        float health;
    };
    const Case cases[] = {{"bigHouse", 0, 2, 2, 1500},
                          {"snowman", 15, 1, 2, 900},
                          {"UFO", 33, 1, 1, 800},
                          {"skySunshine", 36, 2, 1, 900}};
    for (const Case& c : cases) {
        ASSERT_EQ(obstacleTypeByName(c.name), c.type) << c.name;
        const ObstacleKind* kind = obstacleKind(c.type);
        EXPECT_EQ(kind->tileWidth, c.width) << c.name;
        EXPECT_EQ(kind->tileHeight, c.height) << c.name;
        EXPECT_EQ(kind->health, c.health) << c.name;
    }
    EXPECT_EQ(obstacleTypeByName("ufo"), -1) << "type strings are exact";
    // Types run from 0 to 36, so 37 is the first without an entry and gives null.
    EXPECT_EQ(obstacleKind(37), nullptr);

    writeWaves("1 1 1");
    ASSERT_TRUE(loadMap("short.tmx"));  // a map loads its theme's obstacle pictures
    Obstacle* house = Obstacle::create();
    house->initType(0);
    house->setPosition({100, 200});
    const platform::Size size = house->getContentSize();
    ASSERT_GT(size.width, 0);
    // The rectangle is smaller than the picture: it starts a tenth of the width in from the left
    // and is eight tenths as high. A picture 120 wide at x 100 would have its rectangle start at
    // 112.
    const platform::Rect focus = house->getRect();
    EXPECT_FLOAT_EQ(focus.origin.x, 100 + 0.1f * size.width);
    EXPECT_FLOAT_EQ(focus.size.height, 0.8f * size.height);
}

TEST_F(MapObjectsTest, BonusCarriersAreChosenOnlyAmongObstaclesWithoutATurret)
{
    writeWaves("1 1 1");
    ASSERT_TRUE(loadMap("allturret.tmx"));
    for (Obstacle* obstacle : map->getObstacleArray()) EXPECT_FALSE(obstacle->givesProp || obstacle->givesCollection);
    map->removeFromParent();

    ASSERT_TRUE(loadMap("oneplain.tmx"));
    const platform::Vector<Obstacle>& obstacles = map->getObstacleArray();
    // The prop is given first: with a single obstacle to choose from, that one takes the prop and
    // neither of the two gets the collection item.
    EXPECT_TRUE(obstacles[0]->givesProp);
    EXPECT_FALSE(obstacles[0]->givesCollection);
    EXPECT_FALSE(obstacles[1]->givesProp || obstacles[1]->givesCollection);
}

TEST_F(MapObjectsTest, PresentTurretsKeepTheirPlacesAndTypes)
{
    writeWaves("1 1 1");
    ASSERT_TRUE(loadMap("road.tmx"));
    ASSERT_EQ(map->getPresentTurretPoints().size(), 2u);
    EXPECT_EQ(map->getPresentTurretPoints()[0], Vec2(544, 416));
    EXPECT_EQ(map->getPresentTurretType(0), 3);
    EXPECT_EQ(map->getPresentTurretType(1), -1);
}

TEST_F(MapObjectsTest, UnplayableLevelsRefuseToStartWithOneLineNamingFileAndFault)
{
    struct Case {
        const char* map;
        const char* waves;  // null: no wave file at all
        const char* file;
        const char* fault;
    };
    const Case cases[] = {
        {"missing.tmx", "1 1 1", "missing.tmx", ""},
        {"narrow.tmx", "1 1 1", "narrow.tmx", "10 x 8 tiles"},
        {"baddirection.tmx", "1 1 1", "baddirection.tmx", "start direction is 5"},
        {"short.tmx", nullptr, "data/subject1/map2.txt", "missing"},
        {"short.tmx", "", "data/subject1/map2.txt", "ends before the number of waves"},
        {"short.tmx", "2 1 1 0", "data/subject1/map2.txt", "wave 2 has no enemies"},
        {"short.tmx", "1 2 1 60", "data/subject1/map2.txt", "type 60, outside 1..52"},
        {"short.tmx", nullptr, "data/subject1/map2.txt", "31 waves; the enemy-health file holds multipliers for 30"},
        // An obstacle no damage reaches would keep the harvest, and any bonus it carries, for good.
        {"unknown_obstacle.tmx", "1 1 1", "unknown_obstacle.tmx", "obstacle 'teapot' (object 8) is of no known type"},
        {"twostarts.tmx", "1 1 1", "twostarts.tmx", "the map has 2 start points, not one"},
    };
    std::string thirtyOneWaves = "31";
    for (int wave = 1; wave <= 31; ++wave) thirtyOneWaves += " 1 1";
    useLevel(1, 2);
    hideBuiltFile("data/subject1/map2.txt");  // the level's wave file is only what this test writes
    // A battle that runs meanwhile loses nothing to the refusals.
    writeWaves("1 1 1");
    TivTMXTiledMap* running = loadMap("short.tmx");
    ASSERT_TRUE(running);
    Enemy* parked = Enemy::create();
    running->addChild(parked);
    running->addDiedEnemyToCache(parked);
    running->addCoinNums(123);
    for (const Case& c : cases) {
        std::filesystem::remove(overrides / "data/subject1/map2.txt");
        if (c.waves) writeWaves(c.waves);
        if (std::string(c.fault).rfind("31 waves", 0) == 0) writeWaves(thirtyOneWaves);
        platform::LogCapture log;
        EXPECT_EQ(loadMap(c.map), nullptr) << c.map;
        EXPECT_EQ(log.lineCount(), 1) << c.map << ": " << log.text();
        EXPECT_NE(log.text().find(c.file), std::string::npos) << log.text();
        EXPECT_NE(log.text().find(c.fault), std::string::npos) << log.text();
        step(1);  // the refused map is gone with the frame's autorelease pool
        EXPECT_EQ(TivTMXTiledMap::sharedMap(), running);
        EXPECT_EQ(TivTMXTiledMap::_currentCoinNum, 123);
        EXPECT_TRUE(Enemy::enemyCacheArray.contains(parked));
        EXPECT_EQ(platform::Director::getInstance()->getRunningScene()->getChildrenCount(), 1u);
    }
}

}  // namespace
