// Each rule of the validator on a level written for it: a good level with one thing changed must
// give that rule's line, naming the file.
#include "LevelCheck.h"
#include "MapSource.h"
#include "TmxWriter.h"
#include "support/GameLevelList.h"

#include "platform/base/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {

// Rows count from the top of the map. The road starts at 0,2, turns at 5,2 and 5,5 and ends at
// 10,5. In the written map the start is object 1, the waypoints 2 and 3, the end 4, the obstacles
// 5 and 6 and the present turret 7; the lines expected below rely on these numbers.
constexpr const char* kGoodSource =
    "theme 1\nmap 1\nroad 0,2 5,2 5,5 10,5\nobstacle bigTree 2,4\nobstacle smallStone 8,3 turret\npresent 7,4\n";
// The first number is the count of waves; each wave then gives its number of enemies and their
// types, so 3 1 1 2 is three enemies of types 1, 1 and 2.
const std::string kWaves = "2\n3 1 1 2\n3 2 2 3\n";

// Builds an enemy-health file: the number of kinds, then for each kind its base health and its
// multipliers. The default of 30 multipliers is enough for 30 waves; a smaller number gives a file
// that ends too early.
std::string health(int kinds, const std::string& base = "80", int values = 30)
{
    std::string text = std::to_string(kinds) + "\n";
    for (int k = 0; k < kinds; ++k) {
        text += base;
        for (int i = 0; i < values; ++i) text += " 1.5";
        text += "\n";
    }
    return text;
}

// One whole level as the texts of its files. The defaults make up the good level, so a case
// changes only what its rule is about.
struct Level {
    std::string source = kGoodSource;
    // Runs on the written map's text before it is saved. The default does nothing but has to be
    // there, as faultsOf calls it without asking and an empty std::function would throw.
    std::function<void(std::string&)> editTmx = [](std::string&) {};
    std::string waves = kWaves;
    std::string health = ::health(14);
    // One theme, one map in it, then two turrets to build, 0 and 13.
    std::string turrets = "1\n1\n2 0 13\n";
};

class LevelRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = fs::temp_directory_path() / ("vantrobel-levelrules-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "subject/subject1/tmx");
        fs::copy_file(VANTROBEL_FIXTURES "/levels/subject/subject1/tmx/tileset.tsx",
                      root / "subject/subject1/tmx/tileset.tsx");
        levelstest::lendGameLevelList(root);
    }
    void TearDown() override { fs::remove_all(root); }

    static void write(const fs::path& path, const std::string& text)
    {
        fs::create_directories(path.parent_path());
        // The stream is a temporary, so the file is flushed and closed by the end of this
        // statement, before checkLevel reads it.
        std::ofstream(path) << text;
    }

    // The faults of the level, or one line saying why it could not be written.
    std::vector<std::string> faultsOf(const Level& level)
    {
        std::string error;
        const std::vector<levels::MapPlan> plans = levels::parseMapSource(level.source, "test", error);
        // A level that cannot be written comes back as an ordinary line. It does not start with a
        // file's path, so it matches no case of the first table, and the failure message prints
        // the reason.
        if (plans.empty()) return {"source: " + error};
        std::string tmx = levels::writeTmx(plans.front(), error);
        if (tmx.empty()) return {"writer: " + error};
        level.editTmx(tmx);
        // All four files are written anew on each call, so the cases of a loop share one root
        // without inheriting a fault from the case before.
        write(root / "subject/subject1/tmx/map1.tmx", tmx);
        write(root / "data/subject1/map1.txt", level.waves);
        write(root / "subject/subject1/txt/enemyHP1.txt", level.health);
        write(root / "data/mapandturret.txt", level.turrets);
        std::vector<std::string> faults = levels::checkLevel({root.string() + "/", 1, 1});
        platform::AutoreleasePool::shared().drain();
        return faults;
    }

    static std::string joined(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        return text;
    }

    fs::path root;
};

// Changes only the first match, so an edit lands on the first object or row that fits. If the text
// is not found the test fails but runs on with the text unchanged; without that check an edit that
// no longer fits the writer's output would go unnoticed.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

// The other tests lean on this one: a fault they find comes from what they changed only if the
// unchanged level has none.
TEST_F(LevelRulesTest, AWrittenLevelPasses) { EXPECT_EQ(joined(faultsOf(Level{})), ""); }

TEST_F(LevelRulesTest, EachRuleNamesTheFileAndTheFault)
{
    struct Case {
        const char* rule;
        Level level;
        const char* file;   // below the level root
        const char* fault;  // a part of the line
    };
    const std::string map = "subject/subject1/tmx/map1.tmx";
    // Obstacles are numbered before turrets, wherever their lines stand in the source: bigIce
    // comes after the present line but becomes object 7.
    Level otherTheme;
    otherTheme.source += "obstacle bigIce 11,1\n";
    Level turretOnRoad;
    turretOnRoad.source += "present 3,2\n";
    // Eleven in row 6, off the road, and the one at 7,4 make the expected 12; the turret marked on
    // the smallStone line is not counted.
    Level elevenTurrets;
    for (int column = 1; column <= 11; ++column) elevenTurrets.source += "present " + std::to_string(column) + ",6\n";
    // The road comes in from the right and ends at 2,3, so 3,3 is its last tile before the end,
    // the one the display covers.
    Level cropFacingRoad;
    cropFacingRoad.source = "theme 1\nmap 1\nroad 13,3 2,3\n";
    Level crowded;
    crowded.source =
        "theme 1\nmap 1\nroad 0,2 3,2 3,4\nobstacle bigTree 1,3\nobstacle bigStone 4,2\nobstacle stump 4,1\n";
    Level underTheBar;
    underTheBar.source = "theme 1\nmap 1\nroad 0,3 5,3 5,7\n";
    Level decoratedField;
    decoratedField.editTmx = [](std::string& tmx) {
        // The decoration layer's second row: a bush on buildable tile 2,1.
        tmx = replaced(tmx, "\n0,0,0,0,0,0,0,0,0,0,0,0,0,0,\n", "\n0,0,25,0,0,0,0,0,0,0,0,0,0,0,\n");
    };
    // Waypoint 1 at 5,2 leads down to 5,5, which is direction 3; with 1 it points up, away from
    // waypoint 2.
    Level wrongDirection;
    wrongDirection.editTmx = [](std::string& tmx) {
        tmx = replaced(tmx, "<property name=\"direction\" type=\"int\" value=\"3\"/>",
                       "<property name=\"direction\" type=\"int\" value=\"1\"/>");
    };
    Level sameOrder;
    sameOrder.editTmx = [](std::string& tmx) {
        tmx = replaced(tmx, "<property name=\"order\" type=\"int\" value=\"2\"/>",
                       "<property name=\"order\" type=\"int\" value=\"1\"/>");
    };
    // Tile centres lie at 64 times the column or row plus 32, so tile 5,2 is (352, 160) in the
    // file. The expected line gives y counted from the bottom of a map 512 points high, which
    // turns 160 into 352.
    Level offCentre;
    offCentre.editTmx = [](std::string& tmx) { tmx = replaced(tmx, "x=\"352\" y=\"160\"", "x=\"340\" y=\"160\""); };
    Level foreignEnemy;
    foreignEnemy.waves = "1\n2 1 14\n";
    Level noHealth;
    noHealth.health = health(14, "0");
    Level noTurrets;
    noTurrets.turrets = "1\n1\n0\n";
    Level noList;
    noList.turrets = "1\n0\n";

    const Case cases[] = {
        {"obstacle of another theme", otherTheme, map.c_str(),
         "obstacle 'bigIce' (object 7) belongs to the maps of theme 2"},
        {"turret on the road", turretOnRoad, map.c_str(),
         "turret (object 8) stands on tile 3,2, where nothing can be built"},
        {"more than ten turrets", elevenTurrets, map.c_str(), "12 turrets stand from the start"},
        {"crop display on the road", cropFacingRoad, map.c_str(), "the crop's health display covers road tile 3,3"},
        {"no room to build", crowded, map.c_str(), "free tiles beside the road to build on"},
        {"road under a bar", underTheBar, map.c_str(), "tile 5,7 of the road lies under the prop bar"},
        {"decoration on a free tile", decoratedField, map.c_str(), "decoration 'bush' stands on tile 2,1"},
        {"turn away from the road", wrongDirection, map.c_str(),
         "waypoint 1 (object 2) sends enemies up but waypoint 2"},
        {"two waypoints of one order", sameOrder, map.c_str(), "has the same order as object"},
        {"waypoint off its tile's centre", offCentre, map.c_str(),
         "waypoint 1 (object 2) at (340, 352) is not at the centre"},
        {"enemy of another theme", foreignEnemy, "data/subject1/map1.txt",
         "wave 1 names enemy type 14, not of theme 1"},
        {"no health", noHealth, "subject/subject1/txt/enemyHP1.txt", "its base health is 0"},
        {"no turret to build", noTurrets, "data/mapandturret.txt", "offers no turret to build"},
        {"no turret list", noList, "data/mapandturret.txt", "there is no turret list for theme 1 map 1"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults = faultsOf(c.level);
        // A line counts when it begins with this path, which rfind from position 0 tests, and
        // holds the fault's words. Other lines beside it do no harm.
        const std::string wanted = root.string() + "/" + c.file + ": ";
        bool found = false;
        for (const std::string& line : faults)
            found = found || (line.rfind(wanted, 0) == 0 && line.find(c.fault) != std::string::npos);
        EXPECT_TRUE(found) << c.rule << ": wanted " << wanted << "..." << c.fault << "\ngot:\n" << joined(faults);
    }
}

// What keeps the battle from starting a level is said once, in the battle's own words, on the line
// that says the level is not played.
TEST_F(LevelRulesTest, EachRefusalIsTheBattlesOwnLineAndComesOnce)
{
    struct Case {
        const char* rule;
        Level level;
        const char* refusal;  // the battle's line, below the level root's files
    };
    Level tooManyWaves;
    tooManyWaves.waves = "31\n";
    for (int i = 0; i < 31; ++i) tooManyWaves.waves += "1 1\n";
    Level notANumber;
    notANumber.waves = "2\n2 1 x\n1 1\n";
    Level shortWave;
    shortWave.waves = "2\n3 1 1\n";
    // Each kind has 21 numbers where 31 are read, and line ends do not stop the reading. After the
    // count the file holds 14 * 21 = 294 numbers; kinds 0 to 8 use up 279, and the 15 left give
    // kind 9 its base and 14 multipliers, so the 15th is missing.
    Level shortHealth;
    shortHealth.health = health(14, "80", 20);
    Level fewKinds;
    fewKinds.health = health(2);
    Level hugeHealth;
    hugeHealth.health = health(14, "1e300");
    Level unknownObstacle;
    unknownObstacle.editTmx = [](std::string& tmx) { tmx = replaced(tmx, "type=\"bigTree\"", "type=\"teapot\""); };
    Level twoStarts;
    twoStarts.editTmx = [](std::string& tmx) {
        tmx = replaced(tmx, "name=\"points\" type=\"waypoint\"", "name=\"points\" type=\"start\"");
    };

    const std::string map = root.string() + "/subject/subject1/tmx/map1.tmx";
    const Case cases[] = {
        {"more waves than multipliers", tooManyWaves,
         "data/subject1/map1.txt: 31 waves; the enemy-health file holds multipliers for 30"},
        {"a word in the waves", notANumber, "data/subject1/map1.txt: 'x' is not a number"},
        {"a wave cut short", shortWave, "data/subject1/map1.txt: the file ends before enemy 3 of wave 1"},
        {"health cut short", shortHealth, "subject/subject1/txt/enemyHP1.txt: expected health multiplier 15 of enemy kind 9"},
        {"too few kinds", fewKinds, "subject/subject1/txt/enemyHP1.txt: expected the number of enemy kinds"},
        {"health past what the game holds", hugeHealth,
         "subject/subject1/txt/enemyHP1.txt: expected the base health of enemy kind 0"},
        {"an obstacle of no known type", unknownObstacle,
         "obstacle 'teapot' (object 5) is of no known type; this level will not start"},
        {"two starts", twoStarts, "the map has 2 start points, not one; this level will not start"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults = faultsOf(c.level);
        int lines = 0;
        for (const std::string& line : faults) {
            if (line.find(c.refusal) == std::string::npos) continue;
            ++lines;
            EXPECT_EQ(line.rfind(map + ": the battle does not start the level", 0), 0u) << c.rule << ": " << line;
            // Every refusal in the table is longer than this ending, so a line that holds one is
            // too, and the subtraction below cannot go under zero.
            const std::string end = "; this level will not start";
            EXPECT_EQ(line.substr(line.size() - end.size()), end) << c.rule << ": " << line;
        }
        EXPECT_EQ(lines, 1) << c.rule << ": wanted one line with " << c.refusal << "\ngot:\n" << joined(faults);
    }
}

TEST_F(LevelRulesTest, ALevelTheBattleRefusesKeepsTheChecksOfItsFilesAndSaysWhyTheRestAreLeftOut)
{
    // A turret on the road and an obstacle of another theme, in a level whose wave file the battle
    // refuses: the obstacle is still named, the turret is not looked at without the battle's tiles.
    Level level;
    level.source += "present 3,2\nobstacle bigIce 11,1\n";
    level.waves = "2\n3 1 1 2\n0\n";
    const std::string text = joined(faultsOf(level));
    const std::string map = root.string() + "/subject/subject1/tmx/map1.tmx: ";
    EXPECT_NE(text.find(map + "obstacle 'bigIce' (object 7) belongs to the maps of theme 2"), std::string::npos)
        << text;
    EXPECT_NE(text.find(map + "the battle does not start the level, so its road is not walked and what stands on "
                              "its tiles is not checked: data/subject1/map1.txt: wave 2 has no enemies"),
              std::string::npos)
        << text;
    // This is the wording turretOnRoad gets for the same turret, so its absence shows that the
    // check was left out.
    EXPECT_EQ(text.find("where nothing can be built"), std::string::npos) << text;
}
