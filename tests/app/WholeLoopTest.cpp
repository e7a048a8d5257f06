// The whole game by taps with the real binary on a fresh data directory: from launch through the
// menus into the first battle, its tutorial to the end, the battle won and back to map select with
// map 2 open; then a second launch on the same directory finds all of it again.
#include "support/HostProcess.h"
#include "support/StoredValues.h"
#include "support/TraceStory.h"

#include "data/GameGlobal.h"
#include "data/PropInventory.h"
#include "framework/TivUserDefaultManager.h"

#include "BuildKeys.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(VANTROBEL_FIXTURES) / "wholeloop";

// What a player keeps between launches.
struct Progress {
    bool mapTwoOpen = false;
    int mapOneMedal = -1;
    int gold = -1;
    std::array<int, 5> props{};  // heal, freeze, tornado, bomb, attack speed
    int firstShowHelp = -1;
    bool operator==(const Progress&) const = default;
};

void PrintTo(const Progress& p, std::ostream* out)
{
    *out << "map 2 open " << p.mapTwoOpen << ", medal " << p.mapOneMedal << ", gold " << p.gold << ", props";
    for (int n : p.props) *out << " " << n;
    *out << ", firstshowhelp " << p.firstShowHelp;
}

class WholeLoopTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(data()); }

    fs::path data() const { return dir / "data"; }

    // A launch from the loading screen, seed 1, on the test's data directory.
    std::vector<std::string> launch(const std::string& script, int frames, const std::string& name)
    {
        const fs::path trace = dir / (name + ".jsonl");
        const std::string line = "--headless --seed 1 --frames " + std::to_string(frames) + " --data-dir " +
                                 data().string() + " --trace " + trace.string() + " --screenshot " +
                                 (dir / (name + ".png")).string() + " --script " + (kScripts / script).string();
        const testsupport::HostRun result = testsupport::runHost(line);
        EXPECT_EQ(result.status, 0) << line << "\n" << result.output;
        EXPECT_TRUE(isPicture(dir / (name + ".png"))) << name;
        return testsupport::readLines(trace);
    }

    static bool isPicture(const fs::path& file)
    {
        return testsupport::readFile(file).rfind("\x89PNG\r\n\x1a\n", 0) == 0 && fs::file_size(file) > 10000;
    }

    // The progress as the game reads it, from a copy of the data directory (reading it through the
    // game's data object writes its saves back).
    Progress readProgress()
    {
        const fs::path copy = dir / "reading";
        fs::remove_all(copy);
        fs::copy(data(), copy, fs::copy_options::recursive);
        Progress p;
        testsupport::withSaves(copy, [&p] {
            {
                GameGlobal global(buildkeys::kSaveFileKey);
                global.setCurrentTheme(1);
                p.mapTwoOpen = global.isPassLevel(2);
                p.mapOneMedal = global.getMedalByMapIdx(1);
            }
            korvanel::TivUserDefaultManager::init();
            p.gold = korvanel::TivUserDefaultManager::sharedTivUserDefaultManager()->getCurrentGold(true);
            PropInventory* props = PropInventory::sharedPropInventory();
            p.props = {props->getBloodNumber(), props->getFreezeNumber(), props->getTornadoNumber(),
                       props->getBombNumber(), props->getAttackSpeedNumber()};
            p.firstShowHelp = platform::UserDefault::getInstance().getIntegerForKey("firstshowhelp", -1);
            PropInventory::purgeSharedInventory();
            korvanel::TivUserDefaultManager::purgeSharedManager();
        });
        return p;
    }

    static std::vector<std::string> sceneNames(const std::vector<std::string>& lines)
    {
        std::vector<std::string> names;
        for (const std::string& entry : testsupport::traceStory(lines, {"scene"}, {"name"}))
            names.push_back(entry.substr(entry.find(':') + 1));
        return names;
    }

    testsupport::TempFolder folder{"whole-loop"};
    fs::path dir = folder.path();
};

TEST_F(WholeLoopTest, TheFirstMapWonThroughItsTutorialIsStillThereAtTheNextLaunch)
{
    const std::vector<std::string> first = launch("first-launch.script", 4850, "first");
    EXPECT_EQ(sceneNames(first),
              (std::vector<std::string>{"\"LayerLoading\"", "\"LayerWelcome\"", "\"LayerThemeSelect\"",
                                        "\"LayerMapSelect\"", "\"LayerGamePlay\"", "\"LayerMapSelect\""}));
    // Every step of the tutorial, in its order, by the script's taps and the battle's own course.
    EXPECT_EQ(testsupport::traceStory(first, {"tutorial"}, {"step"}),
              (std::vector<std::string>{
                  "tutorial@350:\"build\"", "tutorial@430:\"icon\"", "tutorial@450:\"build\"",
                  "tutorial@470:\"upgrade-button\"", "tutorial@490:\"turret\"", "tutorial@490:\"countdown\"",
                  "tutorial@1191:\"focus\"", "tutorial@1220:\"focus-done\"", "tutorial@1572:\"obstacle\"",
                  "tutorial@1600:\"obstacle-done\"", "tutorial@1859:\"props\"", "tutorial@2098:\"done\""}));
    // The heal tapped on a whole crop is refused and kept.
    EXPECT_EQ(testsupport::traceStory(first, {"battle_won", "win-dialog", "prop_used", "heal-refused"},
                                      {"medal", "level", "gold"}),
              (std::vector<std::string>{"heal-refused@2300", "battle_won@4624:3", "win-dialog@4624:2:5"}));

    Progress expected;
    expected.mapTwoOpen = true;
    expected.mapOneMedal = 3;
    expected.gold = 5;                 // five per mark of the win dialog
    expected.props = {1, 1, 1, 1, 1};  // a new player's one of each, the heal kept
    expected.firstShowHelp = 1;
    const Progress afterFirst = readProgress();
    EXPECT_EQ(afterFirst, expected);

    // The second launch: map select shows map 2 open (the screenshot), and it starts.
    const std::vector<std::string> look = launch("second-launch-look.script", 380, "second-look");
    EXPECT_EQ(sceneNames(look).back(), "\"LayerMapSelect\"");
    EXPECT_EQ(testsupport::traceStory(look, {"map-page", "resume-offered"}, {"map"}),
              (std::vector<std::string>{"map-page@332:2"}));
    const std::vector<std::string> second = launch("second-launch.script", 400, "second");
    EXPECT_EQ(testsupport::traceStory(second, {"map-start", "map-locked", "battle_started"}, {"map", "level"}),
              (std::vector<std::string>{"map-start@380:2", "battle_started@380:2"}));
    EXPECT_EQ(readProgress(), afterFirst);
}

}  // namespace
