// The human player's hands on a real battle: however fast it could decide, no two of its taps
// come closer than a quarter second, so a build (the tile, then the selector's icon) takes two
// taps apart; and it plays the same battle again from the same seed.
#include "BattleRun.h"
#include "BattleSession.h"
#include "BattleTally.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

struct Played {
    autoplay::RunResult result;
    std::vector<long long> tapFrames;  // the frames of every finger going down
};

Played playWithTrace(const std::string& strategy)
{
    autoplay::BattleSession::useAssets(VANTROBEL_BUILD_DIR "/assets");
    std::string error;
    const std::string dataDir = autoplay::makeScratchFolder(error);
    EXPECT_FALSE(dataDir.empty()) << error;
    autoplay::RunSettings settings;
    settings.theme = 1;
    settings.level = 4;
    settings.strategy = strategy;
    settings.seed = 5;
    settings.withoutProps = true;
    settings.traceFile = dataDir + "/trace.jsonl";
    Played played;
    played.result = autoplay::playBattle(settings, dataDir);
    std::ifstream trace(settings.traceFile);
    for (std::string line; std::getline(trace, line);)
        if (autoplay::traceText(line, "event") == "touch" && autoplay::traceText(line, "phase") == "began")
            played.tapFrames.push_back(autoplay::traceNumber(line, "frame"));
    return played;
}

TEST(HumanPace, TapsAtLeastAQuarterSecondApartAndPlaysTheSameFromTheSameSeed)
{
    const Played human = playWithTrace("human");
    ASSERT_TRUE(human.result.finished()) << human.result.error;
    ASSERT_GE(human.result.movesDone, 3) << "it built its defence";
    ASSERT_GE(human.tapFrames.size(), 6u);
    for (std::size_t i = 1; i < human.tapFrames.size(); ++i)
        EXPECT_GE(human.tapFrames[i] - human.tapFrames[i - 1], 15)
            << "taps at frames " << human.tapFrames[i - 1] << " and " << human.tapFrames[i];

    const Played again = playWithTrace("human");
    EXPECT_EQ(again.tapFrames, human.tapFrames);
    EXPECT_EQ(again.result.frames, human.result.frames);
}

}  // namespace
