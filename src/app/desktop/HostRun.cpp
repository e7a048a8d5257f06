// The host's run: options, platform set-up, the frame loop, and the screenshot at the end.
#include "app/desktop/HostRun.h"

#include "app/PlaceholderScene.h"
#include "app/desktop/AssetRootLocation.h"
#include "app/desktop/HostOptions.h"
#include "app/desktop/InputScript.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/audio/SdlAudioPlayer.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/trace/Trace.h"
#include "platform/window/DesktopWindow.h"
#include "platform/window/ScreenFit.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace host {

namespace {

namespace fs = std::filesystem;

std::optional<std::string> readWholeFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void setUpFiles(const HostOptions& options, const std::string& programPath)
{
    platform::FileUtils& files = platform::FileUtils::getInstance();
    std::string assets = options.assetsDir.empty() ? locateAssetRoot(programPath) : options.assetsDir;
    if (!fs::is_directory(assets)) platform::logWarning("no asset folder at " + assets + " (use --assets DIR)");
    files.setAssetRoot(assets);
    if (!options.dataDir.empty()) files.setWritablePath(options.dataDir);
}

void setUpSound(const HostOptions& options)
{
    if (options.headless || options.mute) return;  // the silent player still traces every request
    if (auto player = platform::SdlAudioPlayer::create()) platform::AudioPlayer::install(std::move(player));
}

void runFirstScene(const HostOptions& options)
{
    platform::Director::getInstance()->runWithScene(app::PlaceholderScene::create(startPointName(options.start)));
}

bool writeScreenshotIfAsked(const HostOptions& options)
{
    if (options.screenshotFile.empty()) return true;
    platform::Director* director = platform::Director::getInstance();
    // The picture is the size of the window the run had, placed by that window's fit policy.
    platform::applyScreenSize(*director, {float(options.windowWidth), float(options.windowHeight)});
    return platform::writeScreenshot(director->getRunningScene(), options.windowWidth, options.windowHeight,
                                     options.screenshotFile);
}

void runHeadless(const HostOptions& options, const InputScript& script)
{
    platform::Director* director = platform::Director::getInstance();
    platform::applyScreenSize(*director, {float(options.windowWidth), float(options.windowHeight)});
    runFirstScene(options);
    for (long long frame = 1; frame <= options.frames; ++frame) {
        script.queueFrame(frame, director->getInputQueue());
        director->step();
    }
}

int runInWindow(const HostOptions& options, const InputScript& script)
{
    platform::WindowOptions window;
    window.width = options.windowWidth;
    window.height = options.windowHeight;
    window.fullscreen = options.fullscreen;
    window.maxFrames = options.frames;
    platform::WindowCallbacks callbacks;
    // Sound starts once there is a window, so that a run without a display fails before it.
    callbacks.didOpenWindow = [&] {
        setUpSound(options);
        runFirstScene(options);
    };
    callbacks.beforeFrame = [&](std::uint64_t nextFrame) {
        script.queueFrame(static_cast<long long>(nextFrame), platform::Director::getInstance()->getInputQueue());
    };
    // Losing the focus is the desktop's way of going to the background.
    callbacks.didEnterBackground = [] {
        platform::Director::getInstance()->stopAnimation();
        platform::AudioPlayer::shared().pauseBackgroundMusic();
    };
    callbacks.willEnterForeground = [] {
        platform::Director::getInstance()->startAnimation();
        platform::AudioPlayer::shared().resumeBackgroundMusic();
    };
    return platform::runWindowed(window, callbacks);
}

}  // namespace

int runHost(const std::vector<std::string>& arguments, const std::string& programPath)
{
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
            std::fprintf(stderr, "vantrobel: cannot read the script file %s\n%s", options.scriptFile.c_str(),
                         hostUsage());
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

    setUpFiles(options, programPath);
    platform::seedRandom(options.seed ? *options.seed : static_cast<long>(std::time(nullptr)));

    int status = 0;
    if (options.headless)
        runHeadless(options, script);
    else
        status = runInWindow(options, script);
    if (status == 0 && !writeScreenshotIfAsked(options)) status = 1;

    platform::Director::reset();
    platform::AudioPlayer::install(nullptr);
    platform::Trace::close();
    return status;
}

}  // namespace host
