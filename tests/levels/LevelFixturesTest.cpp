// The validator on small broken levels: each fails with a line naming its file and its fault, and
// the level they were broken from passes.
#include "LevelCheck.h"
#include "support/GameLevelList.h"

#include "platform/base/AutoreleasePool.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The fixture levels, in a root of their own beside the game's level list.
const std::string kRoot =
    (fs::temp_directory_path() / ("vantrobel-levelfixtures-" + std::to_string(::getpid()))).string() + "/";

class FixtureRoot : public ::testing::Environment {
public:
    void SetUp() override
    {
        fs::remove_all(kRoot);
        fs::copy(VANTROBEL_FIXTURES "/levels", kRoot, fs::copy_options::recursive);
        levelstest::lendGameLevelList(kRoot);
    }
    void TearDown() override { fs::remove_all(kRoot); }
};
const auto* const kFixtureRoot = ::testing::AddGlobalTestEnvironment(new FixtureRoot);

std::vector<std::string> faultsOf(int map)
{
    levels::LevelFiles files{kRoot, 1, map};
    std::vector<std::string> faults = levels::checkLevel(files);
    platform::AutoreleasePool::shared().drain();
    return faults;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

}  // namespace

TEST(LevelFixturesTest, TheUnbrokenLevelPasses) { EXPECT_EQ(joined(faultsOf(1)), ""); }

TEST(LevelFixturesTest, EachBrokenLevelFailsNamingItsFileAndFault)
{
    struct Case {
        int map;
        const char* file;   // the file the fault is in, below the fixture root
        const char* fault;  // a part of its line
    };
    const Case cases[] = {
        {2, "subject/subject1/tmx/map2.tmx", "tile 5,3 is on the road but drawn as 'ground3'"},
        {3, "subject/subject1/tmx/map3.tmx", "waypoint 2 (object 3) lies off the drawn road, on tile 5,6"},
        {3, "subject/subject1/tmx/map3.tmx",
         "the road from waypoint 2 (object 3) to end (object 4) is not axis-aligned"},
        {3, "subject/subject1/tmx/map3.tmx", "the end (object 4) is never reached"},
        {4, "subject/subject1/tmx/map4.tmx", "obstacle 'stump' (object 7) stands on road tile 7,5"},
        {5, "subject/subject1/tmx/map5.tmx",
         "the battle does not start the level, so its road is not walked and what stands on its tiles is not "
         "checked: data/subject1/map5.txt: wave 2 has no enemies; this level will not start"},
        // Waypoint 2 four points right of its tile's centre: the enemies coming down from waypoint
        // 1 pass it too far off to turn.
        {6, "subject/subject1/tmx/map6.tmx",
         "waypoint 2 (object 3) is never turned at (every enemy type of the theme, at both speeds)"},
        // Seven points left: most enemies still turn, but those whose steps end the first turn on
        // x = 349 or 350 pass it exactly 4 points or more away.
        {7, "subject/subject1/tmx/map7.tmx",
         "waypoint 2 (object 3) is never turned at (enemy types 9, 7 at double speed, 9 at double speed, 13 at "
         "double speed)"},
        // A turret standing from the start on the road, found through the battle's own tiles.
        {8, "subject/subject1/tmx/map8.tmx", "turret (object 9) stands on tile 3,2, where nothing can be built"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> faults = faultsOf(c.map);
        const std::string wanted = kRoot + c.file + ": ";
        bool found = false;
        for (const std::string& line : faults)
            found = found || (line.rfind(wanted, 0) == 0 && line.find(c.fault) != std::string::npos);
        EXPECT_TRUE(found) << "map " << c.map << " should report " << wanted << "..." << c.fault << "\nit reports:\n"
                           << joined(faults);
    }
}

TEST(LevelFixturesTest, AMissingLevelNamesEachMissingFile)
{
    const std::vector<std::string> faults = faultsOf(9);
    const std::string text = joined(faults);
    EXPECT_NE(text.find(kRoot + "subject/subject1/tmx/map9.tmx: the map does not load"), std::string::npos) << text;
    EXPECT_NE(text.find(kRoot + "data/subject1/map9.txt: the wave file is missing"), std::string::npos) << text;
    EXPECT_NE(text.find(kRoot + "subject/subject1/txt/enemyHP9.txt: the enemy-health file is missing"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("there is no turret list for theme 1 map 9"), std::string::npos) << text;
}
