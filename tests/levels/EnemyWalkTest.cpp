// The level on the game's own map and enemies: the battle's tile table as the validator reads it,
// turning within 4 points of a waypoint as the battle reads its position, reaching the crop's
// rectangle at every speed and both game speeds, and the ways a road loses its walkers.
#include "EnemyWalk.h"
#include "support/GameLevelList.h"

#include "battle/TileState.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

struct Point {
    const char* type;  // "start", "waypoint" or "end"
    std::string x, y;  // as written in the file: Tiled's y counts down from the top of the 512-point map
    int direction = 0;
    int order = 0;
};

// Right along y = 160 (file y 352) from x = 32, a turn at (352, 160) to the crop at (352, 352).
std::vector<Point> bend(const std::string& turnY = "352", int turnTo = 1, const std::string& endX = "352")
{
    return {{"start", "32", "352", 2, 0}, {"waypoint", "352", turnY, turnTo, 1}, {"end", endX, "160", 0, 0}};
}

class EnemyWalkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("vantrobel-enemywalk-" + std::to_string(::getpid()));
        fs::remove_all(root);
        levelstest::lendGameLevelList(root);
    }
    void TearDown() override { fs::remove_all(root); }

    static void write(const fs::path& path, const std::string& text)
    {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // A level of plain ground with the road's points and a one-enemy wave, as the battle loads it.
    levels::LevelInBattle walk(const std::vector<Point>& points, int theme = 1)
    {
        const fs::path tmx = root / ("subject/subject" + std::to_string(theme)) / "tmx";
        fs::create_directories(tmx);
        fs::copy_file(VANTROBEL_FIXTURES "/levels/subject/subject1/tmx/tileset.tsx", tmx / "tileset.tsx",
                      fs::copy_options::overwrite_existing);
        std::string ground;
        for (int tile = 0; tile < 14 * 8; ++tile) ground += tile + 1 < 14 * 8 ? "1," : "1";
        std::string objects;
        int id = 1;
        for (const Point& p : points) {
            objects += "  <object id=\"" + std::to_string(id++) + "\" name=\"points\" type=\"" + p.type + "\" x=\"" +
                       p.x + "\" y=\"" + p.y +
                       "\"><properties>\n   <property name=\"direction\" type=\"int\" value=\"" +
                       std::to_string(p.direction) + "\"/>\n   <property name=\"order\" type=\"int\" value=\"" +
                       std::to_string(p.order) + "\"/>\n  </properties><point/></object>\n";
        }
        write(tmx / "map1.tmx",
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.8\" orientation=\"orthogonal\" "
              "renderorder=\"right-down\" width=\"14\" height=\"8\" tilewidth=\"64\" tileheight=\"64\" "
              "infinite=\"0\">\n <tileset firstgid=\"1\" source=\"tileset.tsx\"/>\n <layer id=\"1\" name=\"ground\" "
              "width=\"14\" height=\"8\"><data encoding=\"csv\">" +
                  ground + "</data></layer>\n <objectgroup id=\"2\" name=\"object\">\n" + objects +
                  " </objectgroup>\n</map>\n");
        const int first = 13 * (theme - 1) + 1;
        write(root / ("data/subject" + std::to_string(theme)) / "map1.txt", "1\n1 " + std::to_string(first) + "\n");
        // The battle reads the enemies' health before the map: fourteen kinds of one health.
        std::string health = "14\n";
        for (int kind = 0; kind < 14; ++kind) {
            health += "100";
            for (int wave = 1; wave <= 30; ++wave) health += " 1";
            health += "\n";
        }
        write(root / ("subject/subject" + std::to_string(theme)) / "txt" / "enemyHP1.txt", health);
        return levels::loadInBattle({root.string() + "/", theme, 1});
    }

    fs::path root;
};

std::string nameOf(const levels::WalkOutcome& w)
{
    return "type " + std::to_string(w.type) + (w.doubleSpeed ? " at double speed" : "");
}

}  // namespace

TEST_F(EnemyWalkTest, EveryKindAtBothSpeedsTurnsAndReachesTheCrop)
{
    // The first theme walks at 0.5 .. 1.5 points a frame, the others fly at 2.0.
    for (int theme : {1, 2}) {
        const levels::LevelInBattle level = walk(bend(), theme);
        ASSERT_TRUE(level.started) << level.refusal;
        ASSERT_EQ(level.walks.size(), 26u);
        for (const levels::WalkOutcome& w : level.walks) {
            EXPECT_EQ(w.waypointsTurned, 1) << nameOf(w);
            EXPECT_TRUE(w.reachedCrop) << nameOf(w);
        }
        // The double speed covers the same road in about half the frames.
        for (std::size_t i = 0; i < 13; ++i) {
            const levels::WalkOutcome& normal = level.walks[i];
            const levels::WalkOutcome& fast = level.walks[i + 13];
            EXPECT_FALSE(normal.doubleSpeed);
            EXPECT_TRUE(fast.doubleSpeed);
            EXPECT_EQ(normal.type, fast.type);
            EXPECT_NEAR(fast.frames * 2, normal.frames, 6) << nameOf(normal);
        }
    }
}

TEST_F(EnemyWalkTest, AWaypointBesideTheLineIsTurnedAtOnlyWithinFourPointsAsTheBattleReadsIt)
{
    struct Case {
        const char* fileY;  // the waypoint's y in the file; the enemy walks along file y 352
        bool turns;
    };
    // The battle cuts positions to whole points: 3.9 points up from the line (file y 348.1, the
    // battle's 163.9) is read as 163, 3 points off; 3.9 points down (file y 355.9, 156.1) as 156, 4 off.
    const Case cases[] = {{"352", true},  {"349", true},    {"355", true},  {"348.1", true},
                          {"348", false}, {"355.9", false}, {"356", false}, {"342", false}};
    for (const Case& c : cases) {
        const levels::LevelInBattle level = walk(bend(c.fileY));
        ASSERT_TRUE(level.started) << level.refusal;
        for (const levels::WalkOutcome& w : level.walks) {
            EXPECT_EQ(w.waypointsTurned == 1, c.turns) << c.fileY << ", " << nameOf(w);
            EXPECT_EQ(w.reachedCrop, c.turns) << c.fileY << ", " << nameOf(w);
        }
    }
}

TEST_F(EnemyWalkTest, AnEnemyIsNotSetOntoTheWaypointItTurnsAt)
{
    // At 0.8 a frame (type 10) from x = 32 the enemy first stands within 4 points of x = 352 at
    // about 348.8, turns there and keeps that x all the way up.
    const levels::LevelInBattle level = walk(bend());
    ASSERT_TRUE(level.started) << level.refusal;
    const levels::WalkOutcome& slow = level.walks[9];
    ASSERT_EQ(slow.type, 10);
    ASSERT_TRUE(slow.reachedCrop);
    EXPECT_GT(slow.lastPosition.x, 347.9f);
    EXPECT_LT(slow.lastPosition.x, 349.0f);
}

TEST_F(EnemyWalkTest, AWrongTurnOrACropOffTheRoadIsNeverReached)
{
    struct Case {
        const char* what;
        std::vector<Point> road;
    };
    const Case cases[] = {
        {"a turn away from the crop", bend("352", 3)},
        {"a crop off the road", bend("352", 1, "620")},
    };
    for (const Case& c : cases) {
        const levels::LevelInBattle level = walk(c.road);
        ASSERT_TRUE(level.started) << level.refusal;
        for (const levels::WalkOutcome& w : level.walks) {
            EXPECT_EQ(w.waypointsTurned, 1) << c.what << ", " << nameOf(w);
            EXPECT_FALSE(w.reachedCrop) << c.what << ", " << nameOf(w);
            // The walk ends once the enemy has left the map, long before the frame limit.
            EXPECT_TRUE(w.lastPosition.y < -64 || w.lastPosition.y > 512 + 64) << c.what << ", " << nameOf(w);
        }
    }
}

TEST_F(EnemyWalkTest, TheBattlesTileTableIsReadAsTheLevelStarts)
{
    // The bend's road: row 2 (from the bottom) from the border column 0 to column 5, then column 5
    // up to the crop on row 5, whose health display stands right of it on column 6. The second
    // theme's first map keeps columns 0, 6, 7 and 13 of its decorated bottom row buildable.
    struct Case {
        int theme, column, row;
        int state;
        const char* what;
    };
    const Case cases[] = {
        {1, 0, 2, TILE_ROAD, "the start on the border"},
        {1, 3, 2, TILE_ROAD, "the road between start and turn"},
        {1, 5, 4, TILE_ROAD, "the road between turn and crop"},
        {1, 6, 5, TILE_BLOCKED, "the crop's health display"},
        {1, 3, 3, TILE_TOUCHABLE, "a free tile beside the road"},
        {1, 13, 3, TILE_BLOCKED, "the right border"},
        {1, 3, 7, TILE_BLOCKED, "the top row"},
        {1, 6, 0, TILE_BLOCKED, "the bottom row of a map without decorated row"},
        {2, 6, 0, TILE_TOUCHABLE, "an open column of the decorated bottom row"},
        {2, 0, 0, TILE_TOUCHABLE, "an open column on the border"},
        {2, 5, 0, TILE_BLOCKED, "a decorated column"},
    };
    for (int theme : {1, 2}) {
        const levels::LevelInBattle level = walk(bend(), theme);
        ASSERT_TRUE(level.started) << level.refusal;
        for (const Case& c : cases) {
            if (c.theme != theme) continue;
            EXPECT_EQ(level.tiles[c.column][c.row], c.state)
                << "theme " << theme << ", " << c.what << " (" << c.column << ", " << c.row << ")";
        }
    }
}

TEST_F(EnemyWalkTest, ALevelTheBattleRefusesIsNotWalkedAndSaysWhy)
{
    struct Case {
        const char* what;
        int theme, startDirection;
        const char* refusal;
    };
    const Case cases[] = {
        {"a start direction outside 1..4", 1, 7, "map1.tmx: the start direction is 7"},
        {"a theme the game does not list", 5, 2,
         "the game's list of levels, data/subject.txt, has no map 1 of theme 5"},
    };
    for (const Case& c : cases) {
        std::vector<Point> road = bend();
        road.front().direction = c.startDirection;
        const levels::LevelInBattle level = walk(road, c.theme);
        EXPECT_FALSE(level.started) << c.what;
        EXPECT_TRUE(level.walks.empty()) << c.what;
        EXPECT_NE(level.refusal.find(c.refusal), std::string::npos) << c.what << ": " << level.refusal;
    }
}
