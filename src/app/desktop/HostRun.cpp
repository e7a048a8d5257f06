// The host's run: options, platform set-up, one game per data directory, the frame loop, and the
// screenshot at the end.
#include "app/desktop/HostRun.h"

#include "app/GameApp.h"
#include "app/NoticeScene.h"
#include "app/desktop/AssetRootLocation.h"
#include "app/desktop/CrashReport.h"
#include "app/desktop/DesktopKeys.h"
#include "app/desktop/HostOptions.h"
#include "app/desktop/InputScript.h"
#include "app/desktop/ProcessMemory.h"
#include "app/desktop/TestKillSwitches.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/audio/SdlAudioPlayer.h"
#include "platform/base/Log.h"
#include "platform/files/DataDirectoryLock.h"
#include "platform/files/FileUtils.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/trace/Trace.h"
#include "platform/window/DesktopWindow.h"
#include "platform/window/ScreenFit.h"

#include <cstdio>
#include <ctime>
#include <filesystem>

namespace host {

namespace {

namespace fs = std::filesystem;

// A bad argument: one line, the usage, status 2.
int refuseArguments(const std::string& line)
{
    std::fprintf(stderr, "vantrobel: %s\n%s", line.c_str(), hostUsage());
    return 2;
}

// A script of a touch every frame of the longest battle stays well below this.
constexpr std::size_t kMaxScriptBytes = 8 * 1024 * 1024;

// The script named by --script, or the error line.
std::optional<InputScript> loadScript(const std::string& path, std::string& error)
{
    if (path.empty()) return InputScript{};
    std::error_code ignored;
    if (fs::is_directory(path, ignored)) {
        error = "the script file " + path + " is a folder";
        return std::nullopt;
    }
    // Relative to where the game was started, never to the asset root.
    const std::string absolute = fs::absolute(path, ignored).string();
    std::string text;
    switch (platform::FileUtils::getInstance().readFileCapped(absolute, kMaxScriptBytes, text)) {
    case platform::FileUtils::CappedRead::read: return parseInputScript(text, path, error);
    case platform::FileUtils::CappedRead::tooLarge:
        error = "the script file " + path + " is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB";
        break;
    case platform::FileUtils::CappedRead::missing: error = "cannot read the script file " + path; break;
    case platform::FileUtils::CappedRead::unreadable:
        error = fs::exists(path, ignored) && !fs::is_regular_file(path, ignored)
                    ? "the script file " + path + " is not a regular file"
                    : "cannot read the script file " + path;
        break;
    }
    return std::nullopt;
}

// One game per data directory, for the life of the process. A static, so that it outlives every
// object that writes at exit.
platform::DataDirectoryLock& dataDirectoryLock()
{
    static platform::DataDirectoryLock lock;
    return lock;
}

// Why a start is refused: the line for standard error and the window's notice; empty to go on.
struct Refusal {
    std::string line;
    std::string notice;
};

Refusal claimDataDirectory()
{
    const std::string dir = platform::FileUtils::getInstance().getWritablePath();
    platform::DataDirectoryLock& lock = dataDirectoryLock();
    switch (lock.acquire(dir)) {
    case platform::DataDirectoryLock::Outcome::ACQUIRED: return {};
    case platform::DataDirectoryLock::Outcome::UNAVAILABLE:
        // Unlocked, a second game could save over this one's progress.
        return {"cannot lock the data directory " + dir + " (" + lock.error() + "); start with another --data-dir",
                "Vantrobel cannot lock its data directory\n" + dir + "\nand does not start without it."};
    case platform::DataDirectoryLock::Outcome::HELD: break;
    }
    const long holder = lock.holderProcessId();
    return {"Vantrobel is already running on the data directory " + dir +
                (holder > 0 ? " (process " + std::to_string(holder) + ")" : std::string()) +
                "; close it first, or start this one with another --data-dir",
            "Vantrobel is already running on this data directory.\nClose the other game first, then start again."};
}

void setUpSound(const HostOptions& options)
{
    if (options.headless || options.mute) return;  // the silent player still traces every request
    if (auto player = platform::SdlAudioPlayer::create()) platform::AudioPlayer::install(std::move(player));
}

long seedFor(const HostOptions& options) { return options.seed ? *options.seed : static_cast<long>(std::time(nullptr)); }

app::GameApp::Launch launchFor(const HostOptions& options, long seed, platform::Size screenPixels)
{
    app::GameApp::Launch launch;
    launch.screenPixels = screenPixels;
    launch.seed = seed;
    launch.start = options.start;
    return launch;
}

// With --trace-memory, a line each time a screen has come on stage (its transition over): what
// the process holds then and the most it has held.
class MemorySampler {
public:
    explicit MemorySampler(bool on) : on_(on) {}
    void afterFrame()
    {
        if (!on_) return;
        platform::Scene* running = platform::Director::getInstance()->getRunningScene();
        if (!running || running == last_ || running->isTransition()) return;
        last_ = running;
        std::optional<ProcessMemory> memory = readProcessMemory();
        if (!memory) return;
        // The trace's last "scene" line names the screen.
        platform::Trace::write(platform::TraceEvent("memory")
                                   .add("rss_kb", static_cast<long long>(memory->residentKb))
                                   .add("peak_kb", static_cast<long long>(memory->peakKb))
                                   .add("heap_kb", static_cast<long long>(memory->heapInUseKb)));
    }

private:
    bool on_;
    const platform::Scene* last_ = nullptr;  // only compared, never used
};

bool runHeadless(const HostOptions& options, long seed, const InputScript& script, app::GameApp& game)
{
    platform::Director* director = platform::Director::getInstance();
    const platform::Size screen{float(options.windowWidth), float(options.windowHeight)};
    if (!game.applicationDidFinishLaunching(launchFor(options, seed, screen))) return false;
    DesktopKeys keys;
    auto changeFocus = [&game](bool toBackground) {
        if (toBackground)
            game.applicationDidEnterBackground();
        else
            game.applicationWillEnterForeground();
    };
    MemorySampler memory(options.traceMemory);
    for (long long frame = 1; frame <= options.frames && !isExitRequested(); ++frame) {
        killIfFrameReached(frame);
        script.changeFocus(frame, changeFocus);
        game.catchUp();
        script.queueFrame(frame, director->getInputQueue());
        script.queueDesktopKeys(frame, keys);
        keys.deliver();
        director->step();
        memory.afterFrame();
    }
    if (options.screenshotFile.empty()) return true;
    // Without a window the picture is drawn offscreen at the --window size.
    return platform::writeScreenshot(director->getRunningScene(), options.windowWidth, options.windowHeight,
                                     options.screenshotFile);
}

// `notice` non-empty: the window shows only that message until it is closed.
int runInWindow(const HostOptions& options, long seed, const InputScript& script, app::GameApp& game,
                const std::string& notice)
{
    // The window's frames stop in the background and only its own focus brings them back.
    if (script.changesFocus())
        platform::logWarning("the script's background and foreground lines are for headless runs; ignored here");
    platform::WindowOptions windowOptions;
    windowOptions.width = options.windowWidth;
    windowOptions.height = options.windowHeight;
    windowOptions.fullscreen = options.fullscreen;
    windowOptions.maxFrames = options.frames;
    platform::DesktopWindow window;
    if (!window.open(windowOptions)) return 1;

    bool launched = true;
    platform::WindowCallbacks callbacks;
    // Sound starts once there is a window, so that a run without a display fails before it.
    callbacks.didOpenWindow = [&] {
        if (!notice.empty()) {
            platform::Director::getInstance()->runWithScene(app::NoticeScene::create(notice));
            return;
        }
        setUpSound(options);
        launched = game.applicationDidFinishLaunching(launchFor(options, seed, window.pixelSize()));
    };
    callbacks.reloadAsked = [&] {
        if (notice.empty() && launched) game.restartStartScene();
    };
    DesktopKeys keys;
    MemorySampler memory(options.traceMemory);
    callbacks.keyPressed = [&keys](const std::string& key) { keys.pressNamed(key); };
    callbacks.beforeFrame = [&](std::uint64_t nextFrame) {
        memory.afterFrame();  // the frame before this one
        game.catchUp();
        script.queueFrame(static_cast<long long>(nextFrame), platform::Director::getInstance()->getInputQueue());
        script.queueDesktopKeys(static_cast<long long>(nextFrame), keys);
        keys.deliver();
    };
    // Losing the focus is the desktop's way of going to the background. A run of a set number of
    // frames is a scripted one: it runs them whatever window has the focus, or another window
    // opened on the same desktop would hold it up for good.
    if (options.frames < 0) {
        callbacks.didEnterBackground = [&] { game.applicationDidEnterBackground(); };
        callbacks.willEnterForeground = [&] { game.applicationWillEnterForeground(); };
    }
    window.run(windowOptions, callbacks);
    if (!launched) return 1;
    if (!notice.empty() || options.screenshotFile.empty()) return 0;
    // What the window showed last, at the window's own size and fit.
    std::shared_ptr<platform::PixelImage> picture = window.captureFrame();
    return picture && picture->savePng(options.screenshotFile) ? 0 : 1;
}

}  // namespace

int runHost(const std::vector<std::string>& arguments, const std::string& programPath)
{
    ParseResult parsed = parseHostOptions(arguments);
    if (!parsed.options) return refuseArguments(parsed.error);
    const HostOptions& options = *parsed.options;
    if (options.showHelp) {
        std::fputs(hostUsage(), stdout);
        return 0;
    }

    std::string error;
    std::optional<InputScript> script = loadScript(options.scriptFile, error);
    if (!script) return refuseArguments(error);

    platform::FileUtils& files = platform::FileUtils::getInstance();
    std::string assets = options.assetsDir;
    const std::string builtAssets = locateAssetRoot(programPath);
    std::error_code ignored;
    if (!assets.empty() && !fs::is_directory(assets, ignored)) return refuseArguments("no asset folder at " + assets);
    if (assets.empty()) {
        assets = builtAssets;
        // Without its pictures the game would sit on a blank loading screen.
        if (!fs::is_directory(assets, ignored)) {
            std::fprintf(stderr, "vantrobel: no asset folder at %s (use --assets DIR)\n", assets.c_str());
            return 2;
        }
    }
    // --assets may hold only some files (a map being edited): each file there wins, and every
    // other one comes from the game's own asset root (beside it, or where it is installed).
    files.setAssetRoot(assets);
    files.clearSearchPaths();
    if (!fs::equivalent(assets, builtAssets, ignored) && fs::is_directory(builtAssets, ignored))
        files.addSearchPath(builtAssets);
    if (!options.dataDir.empty()) files.setWritablePath(options.dataDir);

    // A second game on the same data directory would save over the first one's progress: it says
    // so and stops before it writes anything, the trace included.
    const Refusal refusal = claimDataDirectory();
    if (!refusal.line.empty()) {
        std::fprintf(stderr, "vantrobel: %s\n", refusal.line.c_str());
        if (!options.headless) {
            app::GameApp unused;
            runInWindow(options, 0, InputScript{}, unused, refusal.notice);
        }
        platform::Director::reset();
        return 1;
    }
    if (!options.traceFile.empty() && !platform::Trace::openFile(options.traceFile)) return 1;

    const std::string dataDir = files.getWritablePath();
    const std::string earlierCrash = takeEarlierCrashNotice(dataDir);
    if (!earlierCrash.empty()) platform::logWarning(earlierCrash);
    const long seed = seedFor(options);
    armCrashReport(dataDir, seed);

    installTestKillSwitches();
    app::GameApp game;
    int status = 0;
    installDesktopHostCalls(!options.headless);
    if (options.headless)
        status = runHeadless(options, seed, *script, game) ? 0 : 1;
    else
        status = runInWindow(options, seed, *script, game, {});

    // What follows is the host shutting the game down, not the game's course: readers of the trace
    // (the web test, which compares a page that never shuts down) stop here.
    platform::TraceEvent end("run-end");
    // The most memory the run held at any time, for the memory measurements (only then: it differs
    // from run to run, and a replay's trace must not).
    std::optional<ProcessMemory> memory = options.traceMemory ? readProcessMemory() : std::nullopt;
    if (memory) end.add("peak_kb", static_cast<long long>(memory->peakKb));
    platform::Trace::write(end);
    platform::Director::reset();
    clearExitRequest();
    platform::AudioPlayer::install(nullptr);
    // A trace that did not reach its file fails the run: whoever asked for it would read a cut one.
    if (!platform::Trace::close() && status == 0) status = 1;
    disarmCrashReport();
    return status;
}

}  // namespace host
