// The desktop host's command line.
#pragma once

#include "app/StartPoint.h"
#include "platform/scene/DesignSize.h"

#include <optional>
#include <string>
#include <vector>

namespace host {

using app::parseStartPoint;
using app::StartPoint;
using app::startPointName;

struct HostOptions {
    bool headless = false;
    long long frames = -1;  // -1: until the window closes (headless needs --frames)
    std::optional<long> seed;
    StartPoint start;
    std::string scriptFile;
    std::string traceFile;
    std::string screenshotFile;
    std::string assetsDir;
    std::string dataDir;
    int windowWidth = platform::kDesignWidth;
    int windowHeight = platform::kDesignHeight;
    bool fullscreen = false;
    bool mute = false;
    bool traceMemory = false;  // a "memory" trace line each time a new screen is on stage
    bool showHelp = false;
};

struct ParseResult {
    std::optional<HostOptions> options;
    std::string error;  // one line, set when options is empty
};

ParseResult parseHostOptions(const std::vector<std::string>& arguments);
const char* hostUsage();

}  // namespace host
