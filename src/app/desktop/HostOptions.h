// The desktop host's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host {

struct StartPoint {
    enum class Screen { LOADING, MENU, THEMES, MAPS, HELP, SHOP, BATTLE };
    Screen screen = Screen::LOADING;
    int theme = 0;  // for BATTLE
    int level = 0;
};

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
    int windowWidth = 896;
    int windowHeight = 512;
    bool fullscreen = false;
    bool mute = false;
    bool showHelp = false;
};

struct ParseResult {
    std::optional<HostOptions> options;
    std::string error;  // one line, set when options is empty
};

ParseResult parseHostOptions(const std::vector<std::string>& arguments);
std::optional<StartPoint> parseStartPoint(const std::string& text);
std::string startPointName(const StartPoint& start);
const char* hostUsage();

}  // namespace host
