// The web host: the page's query parameters are the desktop host's options, the game runs in the
// page's one canvas with the frame loop handed to the browser one turn per displayed frame, and
// the data directory lives in the browser's storage. Only wiring is here; the game is unchanged.
#include "app/GameApp.h"
#include "app/WholeNumber.h"
#include "app/desktop/HostOptions.h"
#include "app/desktop/InputScript.h"
#include "app/web/ArmedBattle.h"
#include "app/web/WebPage.h"
#include "battle/journal/BattleJournal.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/audio/SdlAudioPlayer.h"
#include "platform/base/Log.h"
#include "platform/files/DurableWrites.h"
#include "platform/files/FileUtils.h"
#include "platform/files/SharedFiles.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TransitionScene.h"
#include "platform/store/UserDefault.h"
#include "platform/trace/Trace.h"
#include "platform/window/DesktopWindow.h"
#include "screens/menus/LayerWelcome.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace {

// How long the turns took, for the page to report.
struct Timings {
    long long turns = 0;
    double busyMs = 0;        // inside the game's turns, in all
    double slowestMs = 0;     // the longest turn
    double stepMs = 0;        // --bench: stepping the frames
    double drawMs = 0;        // --bench: drawing them
    long long draws = 0;      // --bench: how often they were drawn
    long long stepped = 0;    // --bench: the frames stepped (and timed)
    double menuShownMs = -1;  // when the main menu's first frame was drawn, on the page's clock
};

struct WebRun {
    host::HostOptions options;
    host::InputScript script;
    bool bench = false;       // unpaced, with the steps and the drawing timed apart
    bool armTurrets = false;  // --bench-turrets: the battle armed as the desktop's turret benchmark
    bool armed = false;
    web::ArmedBattle armedBattle;
    // --hold F,F...: the frames at which the run waits for the page (its screenshots) to let it go on.
    std::vector<long long> holds;
    bool held = false;
    app::GameApp game;
    platform::DesktopWindow window;
    platform::WindowOptions windowOptions;
    platform::WindowCallbacks callbacks;
    bool launched = true;
    bool shown = false;
    Timings timings;
};

// The run lives as long as the page; the browser owns the loop that calls into it.
WebRun* theRun = nullptr;

// The frame the window's loop stops at next: the next hold, or the end of the run.
long long nextStop(const WebRun& run)
{
    if (run.holds.empty()) return run.options.frames;
    return run.options.frames < 0 ? run.holds.front() : std::min(run.holds.front(), run.options.frames);
}

void finish(const char* why)
{
    emscripten_cancel_main_loop();
    platform::UserDefault::getInstance().flush();
    if (why) web::showFault(why);
    web::runFinished(theRun->window.framesRun());
}

// The browser's clock ticks in tenths of a millisecond, too coarse for one frame of a step: the
// bench steps a batch of frames a turn and times the batch, then draws once.
constexpr int kBenchFramesPerTurn = 30;
// The start puts the battle on the stage within its first frames; far more than that is a start
// that went elsewhere.
constexpr std::uint64_t kMostFramesToTheBattle = 600;

bool benchTurn(WebRun& run)
{
    platform::Director* director = platform::Director::getInstance();
    if (run.armTurrets && !run.armed && !web::battleIsOnStage()) {
        if (director->getFrameCount() >= kMostFramesToTheBattle) {
            finish("the battle could not be armed for the measurement (start it with start=battle:1-1)");
            return false;
        }
        run.callbacks.beforeFrame(director->getFrameCount() + 1);
        director->step();
        return true;
    }
    if (run.armTurrets && !run.armed) {
        // Arming takes hundreds of frames; they are not the ones measured.
        if (!web::armRunningBattle(run.armedBattle)) {
            finish("the battle could not be armed for the measurement (start it with start=battle:1-1)");
            return false;
        }
        run.armed = true;
        run.options.frames += static_cast<long long>(director->getFrameCount());
        run.timings = Timings{};
    }
    auto allRun = [&] {
        return run.options.frames >= 0 && static_cast<long long>(director->getFrameCount()) >= run.options.frames;
    };
    if (allRun()) return false;
    const double begin = emscripten_get_now();
    for (int i = 0; i < kBenchFramesPerTurn && !allRun(); ++i) {
        run.callbacks.beforeFrame(director->getFrameCount() + 1);
        director->step();
        ++run.timings.stepped;
    }
    const double stepped = emscripten_get_now();
    run.window.drawFrame();
    // The browser draws what was asked for later, on its own; waiting for it here makes the
    // figure the whole drawing's.
    web::finishDrawing();
    const double drawn = emscripten_get_now();
    run.timings.stepMs += stepped - begin;
    run.timings.drawMs += drawn - stepped;
    ++run.timings.draws;
    return true;
}

// Whether the running scene, or the one a transition brings in, is the main menu.
bool showsMainMenu()
{
    platform::Scene* scene = platform::Director::getInstance()->getRunningScene();
    if (scene && scene->isTransition()) scene = static_cast<platform::TransitionScene*>(scene)->getInScene();
    if (!scene) return false;
    for (platform::Node* child : scene->getChildren())
        if (dynamic_cast<LayerWelcome*>(child)) return true;
    return false;
}

void turn()
{
    WebRun& run = *theRun;
    if (run.held) return;
    const double begin = emscripten_get_now();
    bool running = false;
    if (run.bench)
        running = benchTurn(run);
    else
        running = run.window.runTurn(run.windowOptions, run.callbacks).running;
    const long long frame = static_cast<long long>(platform::Director::getInstance()->getFrameCount());
    if (!running && !run.holds.empty() && frame == run.holds.front() && frame != run.options.frames) {
        // Held, not over: the page lets it go on with vantrobel_release().
        running = true;
        run.held = true;
        run.holds.erase(run.holds.begin());
        web::runHeld(frame);
    }
    const double took = emscripten_get_now() - begin;
    ++run.timings.turns;
    run.timings.busyMs += took;
    run.timings.slowestMs = std::max(run.timings.slowestMs, took);
    if (!run.shown && frame > 0) {
        run.shown = true;
        web::firstFrameShown();
    }
    if (run.timings.menuShownMs < 0 && showsMainMenu()) {
        run.timings.menuShownMs = emscripten_get_now();
        web::mainMenuShown(run.timings.menuShownMs);
    }
    if (!running) finish(nullptr);
}

// Takes the web host's own options out of the arguments.
bool takeFlag(std::vector<std::string>& arguments, const std::string& flag)
{
    auto found = std::find(arguments.begin(), arguments.end(), flag);
    if (found == arguments.end()) return false;
    arguments.erase(found);
    return true;
}

int refuse(const std::string& line)
{
    std::fprintf(stderr, "vantrobel: %s\n", line.c_str());
    web::showFault(line);
    return 2;
}

}  // namespace

extern "C" {

// The trace of the run so far, one JSON object a line (empty without the `trace` parameter).
EMSCRIPTEN_KEEPALIVE const char* vantrobel_trace()
{
    static std::string text;
    text.clear();
    for (const std::string& line : platform::Trace::memoryLines()) text += line + "\n";
    return text.c_str();
}

// The frames run and how long their turns took, as one JSON object.
EMSCRIPTEN_KEEPALIVE const char* vantrobel_timings()
{
    static char text[480];
    const Timings& t = theRun ? theRun->timings : Timings{};
    const long long frames = static_cast<long long>(platform::Director::getInstance()->getFrameCount());
    std::snprintf(text, sizeof text,
                  "{\"frames\":%lld,\"turns\":%lld,\"busyMs\":%.3f,\"slowestTurnMs\":%.3f,\"stepMs\":%.3f,"
                  "\"drawMs\":%.3f,\"draws\":%lld,\"stepped\":%lld,\"menuShownMs\":%.1f,\"turrets\":%d,\"enemies\":%d,"
                  "\"bullets\":%d}",
                  frames, t.turns, t.busyMs, t.slowestMs, t.stepMs, t.drawMs, t.draws, t.stepped, t.menuShownMs,
                  theRun ? theRun->armedBattle.turrets : 0, theRun ? theRun->armedBattle.enemies : 0,
                  theRun ? theRun->armedBattle.bullets : 0);
    return text;
}

// A value of the game's key-value store, and a way to set one (saved at once), for the page's checks.
EMSCRIPTEN_KEEPALIVE const char* vantrobel_store_get(const char* key)
{
    static std::string value;
    value = platform::UserDefault::getInstance().getStringForKey(key, "");
    return value.c_str();
}

EMSCRIPTEN_KEEPALIVE void vantrobel_store_set(const char* key, const char* value)
{
    platform::UserDefault& store = platform::UserDefault::getInstance();
    store.setStringForKey(key, value);
    store.flush();
}

// The page is hidden or going away: what the running battle did up to this frame goes into its
// journal now, for the page to copy out before the browser may end it.
EMSCRIPTEN_KEEPALIVE void vantrobel_page_hidden() { BattleJournal::gameBackgrounded(); }

// A held run goes on to its next hold or its end.
EMSCRIPTEN_KEEPALIVE void vantrobel_release()
{
    if (!theRun || !theRun->held) return;
    theRun->held = false;
    theRun->windowOptions.maxFrames = nextStop(*theRun);
}

}  // extern "C"

int main(int argc, char** argv)
{
    std::vector<std::string> arguments(argv + 1, argv + argc);
    theRun = new WebRun;
    WebRun& run = *theRun;
    run.bench = takeFlag(arguments, "--bench");
    run.armTurrets = takeFlag(arguments, "--bench-turrets");
    if (run.armTurrets) run.bench = true;
    if (auto hold = std::find(arguments.begin(), arguments.end(), "--hold"); hold != arguments.end()) {
        if (hold + 1 == arguments.end()) return refuse("--hold needs frames, as in --hold 120,600");
        std::string list = *(hold + 1);
        for (std::size_t at = 0; at <= list.size();) {
            const std::size_t comma = std::min(list.find(',', at), list.size());
            const auto value = app::parseWholeNumber(list.substr(at, comma - at));
            if (!value || *value < 1) return refuse("--hold needs frames from 1 on, not '" + list + "'");
            run.holds.push_back(*value);
            at = comma + 1;
        }
        std::sort(run.holds.begin(), run.holds.end());
        run.holds.erase(std::unique(run.holds.begin(), run.holds.end()), run.holds.end());
        arguments.erase(hold, hold + 2);
    }
    host::ParseResult parsed = host::parseHostOptions(arguments);
    if (!parsed.options) return refuse(parsed.error);
    run.options = *parsed.options;
    const host::HostOptions& options = run.options;

    platform::FileUtils& files = platform::FileUtils::getInstance();
    if (!options.scriptFile.empty()) {
        std::string error;
        auto text = files.getStringFromFile(options.scriptFile);
        if (!text) return refuse("cannot read the script " + options.scriptFile);
        auto script = host::parseInputScript(*text, options.scriptFile, error);
        if (!script) return refuse(error);
        run.script = std::move(*script);
    }
    // The data package stores each file once; its other names are links made here.
    if (std::string problem; !platform::linkSharedFiles(web::kAssetRoot, &problem))
        platform::logWarning(problem);
    files.setAssetRoot(web::kAssetRoot);
    files.setWritablePath(std::string(web::kStorageFolder) + "/vantrobel");
    // Every save, every committed store and every flush of the battle journal is copied out to the
    // browser's storage, in batches (pre.js).
    platform::setDurableWriteListener([](platform::DurableWrite) { web::persistStorage(); });
    // In the page the trace stays in memory, where vantrobel_trace() reads it.
    if (!options.traceFile.empty()) platform::Trace::openMemory();

    run.windowOptions.width = options.windowWidth;
    run.windowOptions.height = options.windowHeight;
    run.windowOptions.maxFrames = nextStop(run);
    if (!run.window.open(run.windowOptions)) return refuse("cannot draw in this page (no canvas)");

    run.callbacks.didOpenWindow = [&run] {
        // Browsers keep the sound device silent until the first tap; the page resumes it then.
        if (!run.options.mute)
            if (auto player = platform::SdlAudioPlayer::create()) platform::AudioPlayer::install(std::move(player));
        app::GameApp::Launch launch;
        launch.screenPixels = run.window.pixelSize();
        launch.seed = run.options.seed ? *run.options.seed : static_cast<long>(std::time(nullptr));
        launch.start = run.options.start;
        run.launched = run.game.applicationDidFinishLaunching(launch);
    };
    run.callbacks.beforeFrame = [&run](std::uint64_t nextFrame) {
        run.game.catchUp();  // a battle the player chose to resume is played again first
        run.script.queueFrame(static_cast<long long>(nextFrame), platform::Director::getInstance()->getInputQueue());
    };
    // A hidden tab is the page's background; a scripted run goes on regardless, as on the desktop.
    if (options.frames < 0) {
        run.callbacks.didEnterBackground = [&run] { run.game.applicationDidEnterBackground(); };
        run.callbacks.willEnterForeground = [&run] { run.game.applicationWillEnterForeground(); };
    }
    run.window.startLoop(run.callbacks);
    if (!run.launched) return refuse("the game could not start");
    // 0 frames a second: the browser's own display rate (requestAnimationFrame); the pacer inside
    // each turn keeps the game at 60 frames of 1/60 s whatever that rate is.
    emscripten_set_main_loop(turn, 0, false);
    return 0;
}
