// The SDL window and its frame loop.
#include "platform/window/DesktopWindow.h"

#include "platform/base/Log.h"
#include "platform/render/PixelImage.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/Director.h"
#include "platform/window/FramePacer.h"
#include "platform/window/ScreenFit.h"
#include "platform/window/WindowInput.h"
#include "platform/window/WindowManagerCheck.h"

#include <SDL.h>

#include <algorithm>
#include <string>

namespace platform {

namespace {
// Opens an SDL window with a renderer and plays the Director's running scene in it. open must
// succeed before the loop or a drawing call, since it creates the window, renderer and drawer they
// use. run calls startLoop once and then repeats runTurn until a turn says to stop, sleeping in
// between as that turn asks. A turn handles the queued events, steps the director for the frames
// that are due and draws once. Changes of window size or full screen end in applySize, which
// passes the renderer's pixel size on to the director.
double secondsNow() { return static_cast<double>(SDL_GetPerformanceCounter()) / SDL_GetPerformanceFrequency(); }
}  // namespace

// What must last from one turn to the next. It is made by startLoop, so runTurn may only be called
// after that.
struct DesktopWindow::Loop {
    WindowInput input;
    FramePacer pacer;
    long long framesRun = 0;
    bool inBackground = false;
    bool restartPacer = false;  // after a rest in the background, the schedule starts anew
};

DesktopWindow::DesktopWindow() = default;

DesktopWindow::~DesktopWindow()
{
    // Taken down in reverse order of creation: the drawer uses the renderer, and the renderer
    // belongs to the window. The checks let this also clean up after an open that failed halfway.
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool DesktopWindow::open(const WindowOptions& options)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logWarning(std::string("cannot open a window: no display available (") + SDL_GetError() +
                   "); run with --headless to play without one");
        return false;
    }
    // Set only after SDL has started, so the destructor's quit pairs with a successful start; SDL
    // counts these.
    videoStarted_ = true;
    // Without a display SDL falls back to drivers that draw nowhere; a window there would run
    // unseen. They count only when asked for by name.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(requested && driver == requested)) {
        logWarning("cannot open a window: no display available (only SDL's '" + driver +
                   "' video driver works here); run with --headless to play without one");
        return false;
    }
    // Full screen comes after the window is open: only then can it be told who carries it out.
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // SDL is asked for at least one pixel each way, even when the options hold zero or a negative
    // size.
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               std::max(options.width, 1), std::max(options.height, 1), flags);
    if (!window_) {
        logWarning(std::string("cannot open a window: ") + SDL_GetError());
        return false;
    }
    // No vsync is requested; the loop's pacer decides when frames are due. If no accelerated
    // renderer can be had, the software one is tried before giving up.
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    accelerated_ = renderer_ != nullptr;
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        logWarning(std::string("cannot draw in the window: ") + SDL_GetError());
        return false;
    }
    drawer_ = std::make_unique<SdlRenderer>(renderer_, /*keepOnlyDeviceCopies=*/true);
    if (options.fullscreen) setFullscreen(true);
    // Needed even after setFullscreen, which is skipped for a windowed start and returns early
    // when nothing changes.
    applySize();
    return true;
}

Size DesktopWindow::pixelSize() const
{
    // Asked of the renderer, not the window: on a high-density display the output has more pixels
    // than the window has points. Without a renderer the size is 0 by 0.
    int width = 0, height = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void DesktopWindow::applySize() { applyScreenSize(*Director::getInstance(), pixelSize()); }

bool DesktopWindow::isFullscreen() const
{
    // SDL knows nothing of a window stretched by coverScreen, so that case has its own flag.
    return coversScreen_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void DesktopWindow::toggleFullscreen() { setFullscreen(!isFullscreen()); }

void DesktopWindow::setFullscreen(bool fullscreen)
{
    // Besides saving work, this keeps coverScreen from running twice, which would overwrite the
    // saved windowed position and size with those of the screen.
    if (fullscreen == isFullscreen()) return;
    if (!fullscreen) {
        if (coversScreen_)
            uncoverScreen();
        else
            SDL_SetWindowFullscreen(window_, 0);
    } else if (!windowManagerShowsFullScreen(window_)) {
        // Nobody would act on SDL's request: SDL would report the screen's size while the window
        // kept its own, and the picture laid out for the screen would be cut to the window.
        coverScreen();
    } else if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        logWarning(std::string("cannot switch to full screen: ") + SDL_GetError());
    }
    applySize();
}

void DesktopWindow::coverScreen()
{
    SDL_Rect screen;
    // SDL reports a negative index when it cannot tell the display; max turns that into the first
    // display, 0.
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &screen) != 0) {
        logWarning(std::string("cannot switch to full screen: ") + SDL_GetError());
        return;
    }
    // Saved before the window is touched, because uncoverScreen restores from these values.
    SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
    SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    SDL_SetWindowBordered(window_, SDL_FALSE);
    SDL_SetWindowPosition(window_, screen.x, screen.y);
    SDL_SetWindowSize(window_, screen.w, screen.h);
    SDL_RaiseWindow(window_);
    coversScreen_ = true;
}

void DesktopWindow::uncoverScreen()
{
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    SDL_SetWindowPosition(window_, windowedX_, windowedY_);
    coversScreen_ = false;
}

void DesktopWindow::drawFrame()
{
    Director* director = Director::getInstance();
    drawer_->drawScene(director->getRunningScene(), director->getViewport());
    SDL_RenderPresent(renderer_);
}

// Draws and presents a frame like drawFrame, but copies the pixels in between. Returns null when
// the output is empty or cannot be read; the frame is presented even then.
std::shared_ptr<PixelImage> DesktopWindow::captureFrame()
{
    Director* director = Director::getInstance();
    drawer_->drawScene(director->getRunningScene(), director->getViewport());
    // The back buffer is only defined until it is presented, so it is read first.
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    std::shared_ptr<PixelImage> image;
    if (width > 0 && height > 0) {
        image = std::make_shared<PixelImage>(width, height);
        if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image->data(), image->pitch()) != 0) {
            logWarning(std::string("cannot read the window's picture back: ") + SDL_GetError());
            image.reset();
        }
    }
    SDL_RenderPresent(renderer_);
    if (!image) return nullptr;
    // The window has no transparency; what it shows is opaque.
    for (int i = 3; i < width * height * 4; i += 4) image->data()[i] = 255;
    image->markChanged();
    return image;
}

void DesktopWindow::startLoop(const WindowCallbacks& callbacks)
{
    // The loop draws once after the frames it ran, not once per frame.
    Director::getInstance()->setFrameDrawer({});
    if (callbacks.didOpenWindow) callbacks.didOpenWindow();
    loop_ = std::make_unique<Loop>();
    // Started after didOpenWindow, so time spent in that callback does not count as frames already
    // due.
    loop_->pacer.restart(secondsNow());
}

long long DesktopWindow::framesRun() const { return loop_ ? loop_->framesRun : 0; }

// Never sleeps itself: the returned Turn says whether to go on, how long to wait and whether an
// event should cut the wait short. A negative maxFrames means no limit; with 0 the first turn
// stops before handling an event or running a frame.
DesktopWindow::Turn DesktopWindow::runTurn(const WindowOptions& options, const WindowCallbacks& callbacks)
{
    Director* director = Director::getInstance();
    Loop& loop = *loop_;
    auto allRun = [&] { return options.maxFrames >= 0 && loop.framesRun >= options.maxFrames; };
    Turn turn;
    if (allRun()) {
        turn.running = false;
        return turn;
    }
    if (loop.restartPacer) {
        loop.pacer.restart(secondsNow());
        loop.restartPacer = false;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        int windowWidth = 1, windowHeight = 1;
        SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
        Size pixels = pixelSize();
        // Converts window points to output pixels: 1600 pixels across a window 800 points wide
        // give 2. It is worked out anew for each event, as an earlier one in the same queue may
        // have resized the window.
        Vec2 pixelsPerPoint{pixels.width / std::max(windowWidth, 1), pixels.height / std::max(windowHeight, 1)};
        switch (loop.input.handle(event, *director, pixelsPerPoint)) {
        case WindowInput::Request::QUIT: turn.running = false; break;
        case WindowInput::Request::TOGGLE_FULLSCREEN: toggleFullscreen(); break;
        case WindowInput::Request::RESIZED: applySize(); break;
        case WindowInput::Request::FOCUS_LOST:
            // The flag makes the two callbacks alternate: a second loss of focus in a row is not
            // reported, nor is a gain without a loss before it.
            if (!loop.inBackground && callbacks.didEnterBackground) callbacks.didEnterBackground();
            loop.inBackground = true;
            break;
        case WindowInput::Request::FOCUS_GAINED:
            if (loop.inBackground && callbacks.willEnterForeground) callbacks.willEnterForeground();
            loop.inBackground = false;
            break;
        case WindowInput::Request::RELOAD:
            if (callbacks.reloadAsked) callbacks.reloadAsked();
            break;
        case WindowInput::Request::KEY:
            if (callbacks.keyPressed) callbacks.keyPressed(loop.input.keyName());
            break;
        case WindowInput::Request::NONE: break;
        }
    }
    // A quit request does not cut the event loop short; the rest of the queue is handled first,
    // but no further frame is run or drawn.
    if (!turn.running) return turn;
    if (!director->isAnimating()) {
        // In the background: keep the last picture and wait for the window to come back.
        loop.restartPacer = true;
        turn.waitSeconds = 0.1;
        turn.waitForEvents = true;
        return turn;
    }
    int due = loop.pacer.framesDue(secondsNow());
    if (due == 0) {
        turn.waitSeconds = loop.pacer.secondsUntilNextFrame(secondsNow());
        return turn;
    }
    // The limit is checked before each step: with 3 frames due, 98 run and a limit of 100, only
    // two are run.
    for (int i = 0; i < due && !allRun(); ++i) {
        if (callbacks.beforeFrame) callbacks.beforeFrame(director->getFrameCount() + 1);
        director->step();
        ++loop.framesRun;
        // The step itself may have stopped the animation; the remaining due frames are then
        // dropped.
        if (!director->isAnimating()) break;
    }
    drawFrame();
    turn.running = !allRun();
    return turn;
}

long long DesktopWindow::run(const WindowOptions& options, const WindowCallbacks& callbacks)
{
    startLoop(callbacks);
    for (Turn turn = runTurn(options, callbacks); turn.running; turn = runTurn(options, callbacks)) {
        // Given no event to fill, SDL_WaitEventTimeout leaves the one that woke it in the queue
        // for the next turn to poll. Both waits are cut to whole milliseconds, so a sleep of
        // 0.0165 s lasts 16 ms and another turn covers the rest.
        if (turn.waitForEvents)
            SDL_WaitEventTimeout(nullptr, static_cast<int>(turn.waitSeconds * 1000));
        else if (turn.waitSeconds > 0)
            SDL_Delay(static_cast<Uint32>(turn.waitSeconds * 1000));
    }
    return loop_->framesRun;
}

void requestWindowClose()
{
    // The request goes through SDL's event queue, so it takes effect when the loop next polls, not
    // inside this call.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

int runWindowed(const WindowOptions& options, const WindowCallbacks& callbacks)
{
    // As a local object the window is closed by its destructor on either return, including after a
    // failed open.
    DesktopWindow window;
    if (!window.open(options)) return 1;
    window.run(options, callbacks);
    return 0;
}

}  // namespace platform
