// Scripted runs of the real binary through a battle played by taps: building for the exact price
// and the greyed icon that builds nothing, upgrading twice, selling and building on the freed tile,
// focus on an obstacle and an enemy, all five props, restart from the pause dialog at double
// speed, and a won battle whose medal and unlock are on disk before its dialog shows.
#include "support/HostProcess.h"
#include "support/StoredValues.h"
#include "support/TraceStory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <map>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(VANTROBEL_FIXTURES) / "screens";

// Battle 1-1, seed 1: 450 coins, one turret (100, upgrades 180 and 260), the countdown ends on
// frame 204, wave 1 on 434. Four turrets built early win it on frame 4496 with three medals.
constexpr int kWinFrame = 4496;

class BattlePlayFlowTest : public ::testing::Test {
protected:
    fs::path data() const { return dir / "data"; }
    fs::path trace() const { return dir / "trace.jsonl"; }

    // A player who has seen the tutorial of battle 1-1, so that it starts with its countdown.
    std::string arguments(const std::string& start, const std::string& script, int frames) const
    {
        testsupport::storeFirstShowHelp(data());
        std::string line = "--headless --seed 1 --start " + start + " --frames " + std::to_string(frames) +
                           " --data-dir " + data().string() + " --trace " + trace().string();
        if (!script.empty()) line += " --script " + (kScripts / script).string();
        return line;
    }

    // Battle 1-1 on this test's data directory with a script of tests/fixtures/screens.
    std::vector<std::string> run(const std::string& script, int frames)
    {
        fs::remove(trace());
        const std::string line = arguments("battle:1-1", script, frames);
        const testsupport::HostRun result = testsupport::runHost(line);
        EXPECT_EQ(result.status, 0) << line << "\n" << result.output;
        return testsupport::readLines(trace());
    }

    testsupport::TempFolder folder{"battle-play"};
    fs::path dir = folder.path();
};

struct PlayCase {
    const char* name;
    const char* script;
    int frames;
    std::vector<std::string> events;
    std::vector<std::string> fields;
    std::vector<std::string> expected;
};

// A failing case names itself and its script.
void PrintTo(const PlayCase& c, std::ostream* out) { *out << c.name << " (" << c.script << ")"; }

class BattlePlayScriptTest : public BattlePlayFlowTest, public ::testing::WithParamInterface<PlayCase> {};

TEST_P(BattlePlayScriptTest, TheTraceTellsTheFlow)
{
    const PlayCase& c = GetParam();
    const auto lines = run(c.script, c.frames);
    EXPECT_EQ(testsupport::traceStory(lines, c.events, c.fields), c.expected);
}

const PlayCase kPlayCases[] = {
    {"FourBuildsForTheExactPriceThenAGreyedIconBuildsNothing",
     "build-refused.script",
     330,
     {"turret_built", "coins_changed"},
     {"column", "row", "price", "coins"},
     // The fifth tap pair (frames 300 and 310) builds nothing and leaves the coins at 50.
     {"coins_changed@0:450", "turret_built@230:5:2:100", "coins_changed@230:350", "turret_built@250:8:2:100",
      "coins_changed@250:250", "turret_built@270:4:2:100", "coins_changed@270:150", "turret_built@290:8:1:100",
      "coins_changed@290:50"}},
    {"UpgradeTwiceThenSellAndBuildOnTheFreedTile",
     "upgrade-sell.script",
     1600,
     {"turret_built", "turret_upgraded", "turret_sold"},
     {"column", "row", "level", "price", "refund"},
     {"turret_built@230:5:2:100", "turret_upgraded@260:2:180", "turret_upgraded@1510:3:260", "turret_sold@1540:3:432",
      "turret_built@1570:5:2:100"}},
    {"FocusAnObstacleThenAnEnemy",
     "focus.script",
     560,
     {"focus_set", "focus_cleared"},
     {"target", "number"},
     {"focus_set@300:\"obstacle\":0", "focus_cleared@520:\"obstacle\":0", "focus_set@520:\"enemy\":1"}},
    {"EachPropPressedOrDraggedActs",
     "props.script",
     500,
     {"prop_used", "crop_health", "heal-refused"},
     {"prop", "x", "y", "health"},
     // The heal is refused on the whole crop, whose health stays.
     {"prop_used@260:\"attack_speed\":0:0", "heal-refused@300:10", "prop_used@340:\"freeze\":0:0",
      "prop_used@415:\"tornado\":300:280", "prop_used@475:\"bomb\":300:280"}},
    {"RestartFromThePauseDialogAtDoubleSpeed",
     "restart-double.script",
     560,
     {"battle-speed", "battle-screen", "battle-restart", "coins_changed"},
     {"double", "what", "coins"},
     // The new battle runs at normal speed with its starting coins and a new countdown.
     {"coins_changed@0:450", "battle-screen@204:\"start\"", "battle-speed@230:true",
      "battle-screen@260:\"pause-dialog\"", "battle-speed@300:false", "coins_changed@300:450", "battle-restart@300",
      "battle-screen@503:\"start\""}},
    {"AWonBattleShowsItsDialogWithTheMedal",
     "build-refused.script",
     kWinFrame + 60,
     {"battle_won", "win-dialog", "fail-dialog"},
     {"medal", "level"},
     {"battle_won@4496:3", "win-dialog@4496:2"}},
};

INSTANTIATE_TEST_SUITE_P(Battle11, BattlePlayScriptTest, ::testing::ValuesIn(kPlayCases),
                         [](const ::testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.name); });

// The turret standing on map 1-5 from the start, after double speed and a restart from the pause
// dialog: it fires with its table reload at normal speed, and the speed button shows normal speed
// (its first tap then doubles the speed).
TEST_F(BattlePlayFlowTest, TheStartSignCallsTheNextWaveForTheCoinsOfTheCalmLeft)
{
    const auto lines = run((fs::path(VANTROBEL_FIXTURES) / "resume" / "earlycall.script").string(), 1600);
    // Wave 1's last enemy reaches the crop on frame 1146; the calm counts from 1147.
    EXPECT_EQ(testsupport::traceStory(lines, {"wave_called_early", "wave_begun", "coins_changed"},
                                      {"wave", "coins", "change", "reason"}),
              (std::vector<std::string>{
                  "coins_changed@0:450:450:\"start\"", "wave_begun@434:1", "wave_called_early@1206:2:20",
                  "coins_changed@1206:470:20:\"early call\"", "wave_begun@1206:2", "wave_called_early@1500:3:30",
                  "coins_changed@1500:500:30:\"early call\"", "wave_begun@1500:3"}));
}

TEST_F(BattlePlayFlowTest, ARestartFromDoubleSpeedGivesTheStandingTurretItsNormalReload)
{
    testsupport::storeOpenMaps(data(), 5);
    fs::remove(trace());
    const std::string line = arguments("battle:1-5", "restart-double-1-5.script", 2400);
    const testsupport::HostRun result = testsupport::runHost(line);
    ASSERT_EQ(result.status, 0) << line << "\n" << result.output;
    const auto lines = testsupport::readLines(trace());

    EXPECT_EQ(testsupport::traceStory(lines, {"battle-speed", "battle-restart"}, {"double", "speed_button"}),
              (std::vector<std::string>{"battle-speed@329:true", "battle-speed@400:false", "battle-restart@400:1",
                                        "battle-speed@2300:true"}));

    // The standing turret is the one the new attempt's map places for nothing as it is built.
    int restartFrame = -1;
    for (const std::string& entry : lines)
        if (testsupport::traceField(entry, "event") == "\"battle-restart\"")
            restartFrame = std::stoi(testsupport::traceField(entry, "frame"));
    ASSERT_GT(restartFrame, 0);
    int standingType = -1;
    std::string standingName;
    std::vector<int> shots;
    for (const std::string& entry : lines) {
        const std::string event = testsupport::traceField(entry, "event");
        const int frame = std::stoi(testsupport::traceField(entry, "frame"));
        if (frame < restartFrame) continue;
        if (event == "\"turret_built\"" && frame == restartFrame && testsupport::traceField(entry, "price") == "0") {
            standingType = std::stoi(testsupport::traceField(entry, "type"));
            standingName = testsupport::traceField(entry, "turret");
        }
        if (event == "\"shot_fired\"" && testsupport::traceField(entry, "turret") == standingName && frame < 2300)
            shots.push_back(frame);
    }
    ASSERT_GE(standingType, 0) << "the new attempt's map places its standing turret";
    ASSERT_GE(shots.size(), 3u) << "the standing turret fires after the restart";

    // The reload table: one row per turret kind (after the count), its three levels' seconds.
    std::ifstream table(std::string(VANTROBEL_SOURCE_DIR) + "/assets/data/turretattackdelay.txt");
    int kinds = 0;
    table >> kinds;
    std::vector<float> levelOne(static_cast<std::size_t>(kinds));
    for (float& seconds : levelOne) {
        float level2 = 0, level3 = 0;
        table >> seconds >> level2 >> level3;
    }
    ASSERT_LT(standingType, kinds);
    const int reload = static_cast<int>(levelOne[static_cast<std::size_t>(standingType)] * 60);
    // A turn towards a new target moves a shot; between turns the gap is the reload.
    std::map<int, int> gaps;
    for (std::size_t i = 1; i < shots.size(); ++i) ++gaps[shots[i] - shots[i - 1]];
    const auto usual = std::max_element(gaps.begin(), gaps.end(),
                                        [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_EQ(usual->first, reload) << "shots at " << ::testing::PrintToString(shots);
}

// The process is killed 100 frames before the win, or on the frame right after it (the dialog's
// first): only the second finds map 1's medal on disk and map 2 open on the next launch.
TEST_F(BattlePlayFlowTest, TheWinIsSavedBeforeItsDialogShows)
{
    const struct {
        int killFrame;
        bool mapTwoOpen;
    } cases[] = {{kWinFrame - 100, false}, {kWinFrame + 1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE("killed before frame " + std::to_string(c.killFrame));
        fs::remove_all(data());
        const testsupport::HostRun won =
            testsupport::runHost(arguments("battle:1-1", "build-refused.script", kWinFrame + 200),
                                 "VANTROBEL_TEST_KILL_AT_FRAME=" + std::to_string(c.killFrame));
        // The shell that ran it reports the signal as 128 + its number.
        EXPECT_EQ(won.status, 128 + SIGKILL) << "the kill switch ends the run\n" << won.output;

        // The medal file: the number of rows, then theme 1's row, its map count first.
        const std::string medals = testsupport::readFile(data() / "medal.txt");
        const auto rowStart = medals.find('\n') + 1;
        const std::string mapOne = medals.substr(rowStart, medals.find('\n', rowStart) - rowStart);
        EXPECT_EQ(mapOne.rfind("20 3 ", 0) == 0, c.mapTwoOpen) << "map 1's medals: " << mapOne;

        fs::remove(trace());
        const testsupport::HostRun next = testsupport::runHost(arguments("battle:1-2", "", 10));
        EXPECT_EQ(next.status, c.mapTwoOpen ? 0 : 1) << next.output;
        const auto started = testsupport::traceStory(testsupport::readLines(trace()), {"battle_started"}, {"level"});
        EXPECT_EQ(started, c.mapTwoOpen ? std::vector<std::string>{"battle_started@0:2"} : std::vector<std::string>{});
    }
}

}  // namespace
