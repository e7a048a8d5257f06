// The autoplayer's command line.
#pragma once

#include "BattleRun.h"

#include <optional>
#include <string>
#include <vector>

namespace autoplay {

struct AutoplayOptions {
    RunSettings run;
    // Asset folders in the order they are searched, the built root last (--assets, repeatable).
    std::vector<std::string> assets;
    bool all = false;
    bool campaign = false;
    // The seed of the one campaign this process plays itself (a worker of --campaign).
    std::optional<long> campaignSeed;
    std::vector<long> seeds{1, 2, 3};
    // For --all: the strategies whose rows and headroom the report gives (idle always plays).
    std::vector<std::string> strategies{"greedy", "human"};
    std::string outDir = "autoplay-report";
    int jobs = 4;
    bool showHelp = false;
};

// The seeds of "--seeds": N for 1..N, or a list with commas ("4,9,12"); nothing when malformed.
std::optional<std::vector<long>> parseSeedList(const std::string& text);
// The asset folders to search: the given ones, then the built root.
std::vector<std::string> assetLayers(const AutoplayOptions& options);

// Nothing, with the error line, for arguments it does not understand.
std::optional<AutoplayOptions> parseAutoplayOptions(const std::vector<std::string>& arguments, std::string& error);
const char* autoplayUsage();

}  // namespace autoplay
