// The host's run: options, platform set-up, the frame loop, and the screenshot at the end.
#include "app/desktop/HostRun.h"

#include "app/PlaceholderScene.h"
#include "app/desktop/HostOptions.h"
#include "app/desktop/InputScript.h"
#include "platform/scene/Director.h"
#include "platform/trace/Trace.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>

namespace host {

namespace {

std::optional<std::string> readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int runHost(const std::vector<std::string>& arguments, const std::string& programPath)
{
    (void)programPath;
    ParseResult parsed = parseHostOptions(arguments);
    if (!parsed.options) {
        std::fprintf(stderr, "vantrobel: %s\n%s", parsed.error.c_str(), hostUsage());
        return 2;
    }
    const HostOptions& options = *parsed.options;
    if (options.showHelp) {
        std::fputs(hostUsage(), stdout);
        return 0;
    }

    InputScript script;
    if (!options.scriptFile.empty()) {
        auto text = readWholeFile(options.scriptFile);
        if (!text) {
            std::fprintf(stderr, "vantrobel: cannot read the script file %s\n%s", options.scriptFile.c_str(), hostUsage());
            return 2;
        }
        std::string error;
        auto loaded = parseInputScript(*text, options.scriptFile, error);
        if (!loaded) {
            std::fprintf(stderr, "vantrobel: %s\n%s", error.c_str(), hostUsage());
            return 2;
        }
        script = std::move(*loaded);
    }
    if (!options.traceFile.empty() && !platform::Trace::openFile(options.traceFile)) return 1;

    platform::Director* director = platform::Director::getInstance();
    director->setDesignResolution({896, 512}, platform::FitPolicy::NO_BORDER);
    director->runWithScene(app::PlaceholderScene::create(startPointName(options.start)));

    for (long long frame = 1; frame <= options.frames; ++frame) {
        script.queueFrame(frame, director->getInputQueue());
        director->step();
    }
    platform::Director::reset();
    platform::Trace::close();
    return 0;
}

}  // namespace host
