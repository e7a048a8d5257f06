// One battle from start to end with one strategy, and the JSON line that reports it.
#pragma once

#include "BattleTally.h"

#include <cstdint>
#include <string>
#include <vector>

namespace autoplay {

struct RunSettings {
    int theme = 1;
    int level = 1;
    std::string strategy = "greedy";
    long seed = 1;
    // 30 minutes of play at 60 frames a second: far past the longest battle.
    std::uint64_t frameLimit = 108000;
    std::string traceFile;  // where the battle's trace is copied, if anywhere
    bool withoutProps = false;  // the save holds no props
    // Play on past the end until the win or fail dialog has paid what it pays (a campaign).
    bool settle = false;
};

struct RunResult {
    BattleTally tally;
    std::string error;  // the battle could not start
    bool timedOut = false;
    std::uint64_t frames = 0;
    double wallSeconds = 0;
    int movesDone = 0;
    int movesGivenUp = 0;
    std::vector<std::string> offered;  // the level's turret kinds, in the selector's order

    bool finished() const { return error.empty() && !timedOut && tally.outcome != BattleTally::Outcome::PLAYING; }
};

// Plays the battle saving into `dataDir` (a folder of its own). The assets must be set
// (BattleSession::useAssets).
RunResult playBattle(const RunSettings& settings, const std::string& dataDir);
// {"theme":1,"map":3,"strategy":"greedy","seed":1,"outcome":"won",...}
std::string resultLine(const RunSettings& settings, const RunResult& result);

}  // namespace autoplay
