// The obstacle: whole-number bullet damage, exact kills, the coins it pays, which bullets hit it,
// the prop table of its bonus and an obstacle of no known type.
#include "battle/support/TraceLines.h"
#include "battle/support/TurretFixture.h"

#include "battle/bullets/BulletClover.h"
#include "battle/bullets/BulletClusterBomb.h"
#include "battle/bullets/BulletGourd.h"
#include "battle/units/Obstacle.h"
#include "data/GameGlobal.h"
#include "platform/trace/Trace.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using platform::Vec2;

// Starts a battle on a map with obstacles, strikes single obstacles and checks their health,
// coins, tiles and bonus. Most tests pick an obstacle by its kind name, hit it directly through
// showAttacked or with a launched bullet, then step frames and read the map again. A destroyed
// obstacle leaves the map's array some frames after the fatal hit, so tests that look at it later
// hold it in a RefPtr. The coin total is a static of the map class, which is why the tests compare
// it with the value read before the hit.
class ObstacleTest : public testsupport::TurretFixture {
protected:
    void SetUp() override
    {
        // The fixture's own set-up runs first, and the loop below needs the map that startBattle
        // stands up.
        TurretFixture::SetUp();
        startBattle("serpentine_obstacles.tmx");
        // Bonuses are switched off so that a destroyed obstacle gives nothing beyond its coins. A
        // test that wants the prop sets givesProp again on its own obstacle after this.
        for (Obstacle* obstacle : map->getObstacleArray()) {
            obstacle->givesProp = false;
            obstacle->givesCollection = false;
        }
    }
    // Returns the first obstacle of that kind in the map's order, or null if there is none.
    // hasType is asked first, since the row returned by obstacleKind is dereferenced at once, and
    // the name goes through std::string so that texts are compared rather than pointers.
    Obstacle* obstacleOfType(const char* name) const
    {
        for (Obstacle* obstacle : map->getObstacleArray())
            if (obstacle->hasType() && obstacleKind(obstacle->getObstacleType())->name == std::string(name))
                return obstacle;
        return nullptr;
    }
    // The caller keeps the obstacle alive if it looks at it afterwards.
    void stepUntilRemoved(Obstacle* obstacle)
    {
        // The limit of 300 frames is five seconds at 60 frames a second. A timeout fails the test
        // but leaves only this helper, so the caller's next lines still run.
        ASSERT_TRUE(stepUntil([&] { return !map->getObstacleArray().contains(obstacle); }, 300));
    }
};

// Each case hits the same house and measures the fall in its health, so the health need not be
// reset in between. The three hits take 61, 141 and 105, together 307 of the house's 1500, and it
// outlives them all.
TEST_F(ObstacleTest, BulletDamageIsTruncatedToAWholeNumberChildBombsIncluded)
{
    Obstacle* house = obstacleOfType("bigHouse");
    ASSERT_NE(house, nullptr);
    struct Case {
        std::function<BulletBase*()> make;
        TurretLevel level;
    };
    const Case cases[] = {
        {[] { return BulletGourd::create(); }, TURRET_LV2},   // 61.6
        {[] { return BulletClover::create(); }, TURRET_LV3},  // 141.1
        {[] {
             // The child is picked up as the last entry of the map's bullet array, so it has to be
             // fetched right after the parent shoots, before another bullet is added.
             BulletClusterBomb* parent = BulletClusterBomb::create();
             parent->shootChildBullets({5, 5});
             return TivTMXTiledMap::sharedMap()->getBulletArray().back();
         },
         TURRET_LV1},  // a child: 105, not a quarter of it
    };
    for (const Case& c : cases) {
        BulletBase* bullet = c.make();
        // The level is set before the hit, and the table is asked below for the same level, so
        // both sides speak of the same damage.
        bullet->initLV(c.level);
        const float before = house->getHP();
        house->showAttacked(bullet);
        const float table = GameGlobal::sharedGlobal().getTurretHurt(bullet->getTurretType(), c.level);
        EXPECT_FLOAT_EQ(before - house->getHP(), std::trunc(table)) << bullet->getKindName();
    }
}

// Walks the health across its edge: 300 less 299 leaves 1 and a living obstacle, and a hit of
// exactly 1 then destroys it.
TEST_F(ObstacleTest, DamageEqualToTheHealthDestroysOneLessLeavesOne)
{
    Obstacle* flower = obstacleOfType("flower");
    ASSERT_FLOAT_EQ(flower->getHP(), 300);
    flower->showAttacked(299.0f, TURRET_SUNSHINE);
    EXPECT_FLOAT_EQ(flower->getHP(), 1);
    EXPECT_TRUE(flower->isAlive());
    flower->showAttacked(1.0f, TURRET_SUNSHINE);
    EXPECT_FALSE(flower->isAlive());
    flower->showAttacked(50.0f, TURRET_SUNSHINE);  // between destruction and removal: ignored
    // The health still reads 1 because neither the fatal hit nor the late one wrote a new value.
    // Whether an obstacle is destroyed must therefore be asked of isAlive, not of the health.
    EXPECT_FLOAT_EQ(flower->getHP(), 1);
}

TEST_F(ObstacleTest, EachTypePaysItsHealthOverSevenAndAHalf)
{
    // The numbers stand in the order of the type numbers. For example, the flower's 300 health
    // pays 40 and the big house's 1500 pays 200. A type appended without a number here would be
    // expected to pay 0, as C++ fills the rest of the array with zeros.
    const int coins[kObstacleTypeCount] = {200, 100, 160, 40,  100, 40,  120, 40,  133, 200, 46, 40, 100,
                                           66,  60,  120, 73,  160, 106, 106, 66,  160, 160, 73, 73, 73,
                                           73,  86,  120, 160, 200, 73,  120, 106, 73,  160, 120};
    for (int type = 0; type < kObstacleTypeCount; ++type) {
        Obstacle* obstacle = Obstacle::create();
        obstacle->initType(type);
        EXPECT_EQ(obstacle->coinReward(), coins[type]) << obstacleKind(type)->name;
    }
}

TEST_F(ObstacleTest, DestroyedObstaclePaysOnceAndFreesItsTiles)
{
    Obstacle* house = obstacleOfType("bigHouse");
    // Without this reference the house could be freed on leaving the map, and its tile position is
    // read after that.
    platform::RefPtr<Obstacle> keep(house);
    const int before = TivTMXTiledMap::_currentCoinNum;
    // The damage is far above the 1500 health, yet the pay stays 200: it follows the starting
    // health, not the size of the hit.
    house->showAttacked(5000.0f, TURRET_SUNSHINE);
    house->destroy();  // a second destruction pays nothing more
    stepUntilRemoved(house);
    EXPECT_EQ(TivTMXTiledMap::_currentCoinNum, before + 200);
    const Vec2 corner = house->getTilePosition();
    // With tiles of 64, these two points fall in different columns and rows of the house (10 / 64
    // is 0, 100 / 64 is 1), so more than the corner tile is checked.
    EXPECT_EQ(map->tileStateByPos(corner + Vec2(10, 10)), TILE_TOUCHABLE);
    EXPECT_EQ(map->tileStateByPos(corner + Vec2(100, 100)), TILE_TOUCHABLE);
}

// Sends three bullets along one line and carries the health over from one to the next: the first
// changes nothing, the second lowers both obstacles, the third the flower alone.
TEST_F(ObstacleTest, EndingBulletsFlyOverUnlessTheObstacleIsTheirFocusPassingOnesHitEveryObstacleOnce)
{
    Obstacle* flower = obstacleOfType("flower");
    Obstacle* house = obstacleOfType("bigHouse");
    const platform::Rect f = flower->getHitRect();
    const Vec2 across(f.getMinX() - 20, f.getMidY());  // flies right, over the flower and the house
    // The bullet joins the map twice, as a child and in the bullet array, before it is launched.
    // setBombable comes after the launch so that the value given here is the one that stands in
    // flight.
    auto send = [&](BulletBase* bullet, bool bombable) {
        bullet->initLV(TURRET_LV1);
        bullet->initRotationAndSpeed(90, 6, 0);
        bullet->setPosition(across);
        map->addChild(bullet, TivTMXTiledMap::kBulletZOrder);
        map->addBullet(bullet);
        bullet->launchBullet();
        bullet->setBombable(bombable);
        return bullet;
    };
    send(BulletGourd::create(), true);
    step(60);
    EXPECT_FLOAT_EQ(flower->getHP(), 300) << "an ordinary ending bullet passes over";
    EXPECT_FLOAT_EQ(house->getHP(), 1500);

    BulletBase* leaf = send(BulletClover::create(), false);
    step(60);
    const float cloverHurt = std::trunc(GameGlobal::sharedGlobal().getTurretHurt(TURRET_CLOVER, TURRET_LV1));
    EXPECT_FLOAT_EQ(flower->getHP(), 300 - cloverHurt) << "a passing bullet hits both, each once";
    EXPECT_FLOAT_EQ(house->getHP(), 1500 - cloverHurt);
    (void)leaf;

    // The flower is made the focus of the map and the target of the bullet. The house behind it
    // keeps its health because the bullet ends at the flower.
    map->setFocusObstacle(flower);
    BulletBase* focused = send(BulletGourd::create(), true);
    focused->setConvergeable(true);
    focused->setConvergeTarget(flower);
    step(60);
    const float gourdHurt = std::trunc(GameGlobal::sharedGlobal().getTurretHurt(TURRET_GOURD, TURRET_LV1));
    EXPECT_FLOAT_EQ(flower->getHP(), 300 - cloverHurt - gourdHurt);
    EXPECT_FLOAT_EQ(house->getHP(), 1500 - cloverHurt) << "it ended on its focus target";
}

TEST_F(ObstacleTest, PropBonusFollowsTheTwentySixDraws)
{
    struct Case {
        int draw, kind;
    };
    // The cases are both ends of each band: draws 0 to 5 give kind 1, then five draws each give
    // kinds 2, 4, 5 and 3, in that order. That is 6 + 4 * 5 = 26 draws.
    const Case cases[] = {{0, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 4}, {15, 4}, {16, 5}, {20, 5}, {21, 3}, {25, 3}};
    for (const Case& c : cases) EXPECT_EQ(Obstacle::propKindForDraw(c.draw), c.kind) << c.draw;
    std::set<int> seen;
    // Both bounds belong to the range. With 26 values and 3000 draws each should turn up about 115
    // times, so a missing one points to a wrong range rather than bad luck.
    for (int i = 0; i < 3000; ++i) {
        const int r = Obstacle::getRand(0, 25);
        ASSERT_GE(r, 0);
        ASSERT_LE(r, 25);
        seen.insert(r);
    }
    EXPECT_EQ(seen.size(), 26u);
}

// No map stands one (the level is refused), but an obstacle never given a type stays inert.
TEST_F(ObstacleTest, ObstacleOfUnknownTypeIgnoresEveryDamage)
{
    Obstacle* unknown = Obstacle::create();
    unknown->setPosition({320, 256});
    map->addChild(unknown);
    unknown->launchObstacle();
    ASSERT_FALSE(unknown->hasType());
    const int coins = TivTMXTiledMap::_currentCoinNum;
    unknown->showAttacked(1000.0f, TURRET_SUNSHINE);
    unknown->destroy();
    // A second of battle gives a wrongly started destruction time to end and pay, which the checks
    // below would then see.
    step(60);
    EXPECT_EQ(unknown->getStatus(), STATUS_LIVE);
    EXPECT_TRUE(unknown->isAlive());
    EXPECT_EQ(TivTMXTiledMap::_currentCoinNum, coins);
}

TEST_F(ObstacleTest, ToxicHitAnimationRunsSixTimesOthersOnce)
{
    // SetUp has already started a battle, so that map is taken down before the other level is
    // chosen. The new map's obstacles keep their bonus flags, which does no harm here as none is
    // destroyed.
    map->removeFromParent();
    map = nullptr;
    step(1);
    useLevel(2, 12);  // a map that offers the toxic and the snowflake turrets
    startBattle("serpentine_obstacles.tmx");
    Obstacle* flower = obstacleOfType("flower");
    ASSERT_NE(flower, nullptr);
    // The toxic hit is 4 frames of 0.2 s: six runs last 4.8 s, 288 frames; the snowflake's one
    // run of 6 frames of 0.05 s lasts 18.
    flower->showAttackedAni(TURRET_TOXIC);
    flower->showAttackedAni(TURRET_SNOWFLAKE);
    // The checks fall at frames 30, 280 and 300: past the snowflake's 18, just short of the toxic
    // hit's 288, and past it.
    step(30);
    EXPECT_FALSE(flower->isHitAnimationPlaying(TURRET_SNOWFLAKE));
    EXPECT_TRUE(flower->isHitAnimationPlaying(TURRET_TOXIC));
    step(250);
    EXPECT_TRUE(flower->isHitAnimationPlaying(TURRET_TOXIC));
    step(20);
    EXPECT_FALSE(flower->isHitAnimationPlaying(TURRET_TOXIC));
    useLevel(1, 1);
}

TEST_F(ObstacleTest, FocusFireDestroysAnObstacleThatPaysItsCoinsAndReleasesItsBonus)
{
    // The trace is opened before the touch so that the setting of the focus is recorded too.
    platform::Trace::openMemory();
    Obstacle* flower = obstacleOfType("flower");
    flower->givesProp = true;
    Obstacle* stone = obstacleOfType("smallStone");  // releases a turret
    platform::RefPtr<Obstacle> keepFlower(flower), keepStone(stone);
    turretAt({416, 224}, TURRET_GOURD, TURRET_LV3);
    turretAt({416, 96}, TURRET_ARROW, TURRET_LV3);
    const int coins = TivTMXTiledMap::_currentCoinNum;
    // A touch anywhere inside the rectangle focuses the obstacle; the point 5 in from its corner
    // is enough. From here the two turrets do the damage.
    map->handleTouchForObstacle(flower->getRect().origin + Vec2(5, 5));
    ASSERT_EQ(map->getFocusObstacle(), flower);
    EXPECT_TRUE(flower->isConvergeVisible());
    stepUntilRemoved(flower);
    EXPECT_EQ(map->getFocusObstacle(), nullptr);
    EXPECT_EQ(TivTMXTiledMap::_currentCoinNum, coins + 40);
    EXPECT_EQ(map->getDroppedPropCount(), 1);
    const std::vector<std::string> lines = platform::Trace::memoryLines();
    EXPECT_EQ(testsupport::countTraceEvents(lines, "obstacle_destroyed", {{"coins", "40"}}), 1);
    EXPECT_EQ(testsupport::countTraceEvents(lines, "obstacle_bonus", {{"bonus", "prop"}}), 1);
    EXPECT_EQ(testsupport::countTraceEvents(lines, "focus_set", {{"target", "obstacle"}}), 1);
    EXPECT_EQ(testsupport::countTraceEvents(lines, "focus_cleared", {{"target", "obstacle"}}), 1);

    // The stone's bonus is a turret on its own tile.
    const std::size_t turrets = map->getTurretArray().size();
    map->handleTouchForObstacle(stone->getRect().origin + Vec2(5, 5));
    stepUntilRemoved(stone);
    EXPECT_EQ(map->getTurretArray().size(), turrets + 1);
    // Unlike the tiles of an obstacle without a bonus, this one does not become free: the new
    // turret holds it.
    EXPECT_EQ(map->tileStateByPos(stone->getTilePosition() + Vec2(5, 5)), TILE_TURRET);
    platform::Trace::close();
}

}  // namespace
