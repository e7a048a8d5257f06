// The autoplayer's command line.
#pragma once

#include "BattleRun.h"

#include <optional>
#include <string>
#include <vector>

namespace autoplay {

struct AutoplayOptions {
    RunSettings run;
    std::string assets = VANTROBEL_DEFAULT_ASSET_ROOT;
    bool all = false;
    std::string outDir = "autoplay-report";
    int jobs = 4;
    bool showHelp = false;
};

// Nothing, with the error line, for arguments it does not understand.
std::optional<AutoplayOptions> parseAutoplayOptions(const std::vector<std::string>& arguments, std::string& error);
const char* autoplayUsage();

}  // namespace autoplay
