// The real game going to the background in the middle of a battle, as a script tells the host:
// the battle pauses behind its dialog, no battle frame runs until the game is back, and the
// battle stays paused until the dialog's resume button is pressed.
#include "support/HostProcess.h"
#include "support/StoredValues.h"
#include "support/TraceStory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

TEST(BattleBackgroundTest, ARunningBattleWaitsBehindItsDialogUntilItsResumeButton)
{
    const testsupport::TempFolder folder{"background"};
    const fs::path dir = folder.path();
    testsupport::storeFirstShowHelp(dir / "data");
    // Battle 1-1, seed 7: its enemies come on frames 493, 553 and 613. Host frames 560 to 599 are
    // spent in the background; the dialog's resume button is pressed on battle frame 610.
    std::ofstream(dir / "background.script") << "560 background\n600 foreground\n650 tap 448 258\n";
    const testsupport::HostRun run = testsupport::runHost(
        "--headless --seed 7 --start battle:1-1 --frames 760 --script " + (dir / "background.script").string() +
        " --data-dir " + (dir / "data").string() + " --trace " + (dir / "trace.jsonl").string());
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<std::string> lines = testsupport::readLines(dir / "trace.jsonl");
    const std::vector<std::string> story = testsupport::traceStory(
        lines, {"music", "battle-screen", "enemy_spawned", "run-end"}, {"request", "what", "enemy"});
    std::vector<std::string> played;
    for (const std::string& entry : story)
        if (entry.find(":\"preload\"") == std::string::npos) played.push_back(entry);
    // The trace counts the game's frames: the 40 in the background are not among them.
    EXPECT_EQ(played, (std::vector<std::string>{
                          "battle-screen@204:\"start\"", "enemy_spawned@493:1", "enemy_spawned@553:2",
                          "music@559:\"pause\"", "battle-screen@559:\"pause-dialog\"", "music@559:\"resume\"",
                          "battle-screen@610:\"resumed\"", "enemy_spawned@663:3", "run-end@720"}));
}

}  // namespace
