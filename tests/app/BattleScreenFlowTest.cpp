// Scripted runs of the real binary through the battle screen: the countdown, pause and resume by
// the buttons and the desktop keys, double speed, a lost battle's fail dialog with its replay and
// its way back to map select, the in-battle prop shop buying with gold and refusing without, and
// the sell shop.
#include "support/HostProcess.h"
#include "support/StoredValues.h"
#include "support/TraceStory.h"

#include "data/GameGlobal.h"

#include "BuildKeys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kScripts = fs::path(VANTROBEL_FIXTURES) / "screens";

class BattleScreenFlowTest : public ::testing::Test {
protected:
    fs::path data() const { return dir / "data"; }

    // Battle 1-1 headless with seed 1 for `frames` frames and a script of tests/fixtures/screens.
    std::vector<std::string> run(const std::string& script, int frames)
    {
        const fs::path trace = dir / "trace.jsonl";
        fs::remove(trace);
        testsupport::storeFirstShowHelp(data());  // the tutorial seen: the battle starts with its countdown
        const std::string arguments = "--headless --seed 1 --start battle:1-1 --frames " + std::to_string(frames) +
                                      " --data-dir " + data().string() + " --trace " + trace.string() + " --script " +
                                      (kScripts / script).string();
        const testsupport::HostRun result = testsupport::runHost(arguments);
        EXPECT_EQ(result.status, 0) << arguments << "\n" << result.output;
        return testsupport::readLines(trace);
    }

    // A player with `gold` and one collection item of each of the first five kinds.
    void prepare(int gold)
    {
        testsupport::withSaves(data(), [] {
            GameGlobal global(buildkeys::kSaveFileKey);
            for (int item = 0; item < 5; ++item) global.setCollectItemNums(item, 1);
        });  // the saves are written as `global` goes
        testsupport::storeGold(data(), gold);
    }

    testsupport::TempFolder folder{"battle-screen"};
    fs::path dir = folder.path();
};

TEST_F(BattleScreenFlowTest, CountdownPauseResumeAndDoubleSpeedByButtonsAndKeys)
{
    const auto lines = run("pause-speed.script", 450);
    std::vector<std::string> told;
    for (const std::string& entry : testsupport::traceStory(lines, {"battle-screen"}, {"what"})) told.push_back(entry);
    for (const std::string& entry : testsupport::traceStory(lines, {"battle-speed"}, {"double"})) told.push_back(entry);
    // A desktop key of frame N acts just before that frame's step, so it is traced with N - 1.
    const std::vector<std::string> screenPart = {"battle-screen@204:\"start\"",   "battle-screen@229:\"paused\"",
                                                 "battle-screen@259:\"resumed\"", "battle-screen@300:\"pause-dialog\"",
                                                 "battle-screen@360:\"resumed\"", "battle-speed@279:true",
                                                 "battle-speed@419:false"};
    EXPECT_EQ(told, screenPart);
}

TEST_F(BattleScreenFlowTest, ALostBattleShowsTheFailDialogAndReplayStartsTheLevelAgain)
{
    const auto lines = run("lost-replay.script", 3400);
    const auto told =
        testsupport::traceStory(lines, {"battle_lost", "fail-dialog", "battle-restart", "battle-screen"}, {"wave"});
    ASSERT_GE(told.size(), 5u);
    EXPECT_EQ(told[0], "battle-screen@204");
    EXPECT_EQ(told[1], "battle_lost@2992:3");
    EXPECT_EQ(told[2], "fail-dialog@2992:3");
    EXPECT_EQ(told[3], "battle-restart@3100");
    EXPECT_EQ(told[4], "battle-screen@3303") << "a new countdown of 3.4 s";
}

TEST_F(BattleScreenFlowTest, TheFailDialogsMenuButtonLeadsToMapSelect)
{
    const auto lines = run("lost-menu.script", 3200);
    const auto scenes = testsupport::traceStory(lines, {"scene"}, {"name"});
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.back(), "scene@3100:\"LayerMapSelect\"");
}

TEST_F(BattleScreenFlowTest, TheBattlesShopBuysWithGoldAndRefusesWhatItCannotPay)
{
    prepare(60);
    const auto lines = run("prop-shop.script", 420);
    const auto told = testsupport::traceStory(
        lines, {"prop_used", "shop-opened", "prop-bought", "prop-refused", "shop-closed"}, {"gold"});
    const std::vector<std::string> expected = {"prop_used@260", "shop-opened@280", "prop-bought@320:50",
                                               "prop-refused@360:50", "shop-closed@391"};
    EXPECT_EQ(told, expected);
}

TEST_F(BattleScreenFlowTest, WithoutGoldTheShopSellsNothing)
{
    prepare(0);
    const auto lines = run("prop-shop.script", 420);
    const auto told = testsupport::traceStory(lines, {"prop-bought", "prop-refused"}, {"gold"});
    const std::vector<std::string> expected = {"prop-refused@320:0", "prop-refused@360:0"};
    EXPECT_EQ(told, expected);
}

TEST_F(BattleScreenFlowTest, TheSellShopSellsACollectionItemForItsPrice)
{
    prepare(5);
    const auto lines = run("sell-shop.script", 480);
    const auto told = testsupport::traceStory(lines, {"shop-opened", "item-sold", "shop-closed"}, {"gold"});
    const std::vector<std::string> expected = {"shop-opened@260", "item-sold@360:8", "shop-closed@451"};
    EXPECT_EQ(told, expected);
}

}  // namespace
