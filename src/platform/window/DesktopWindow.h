// The desktop host's window: SDL's renderer (accelerated where there is one), resizable, F11 for
// full screen, the design area fitted to the window's shape, frames paced at 60 per second.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/DesignSize.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace platform {

class PixelImage;
class SdlRenderer;

struct WindowOptions {
    int width = kDesignWidth;
    int height = kDesignHeight;
    bool fullscreen = false;
    std::string title = "Vantrobel";
    long long maxFrames = -1;  // stop after this many frames; -1 runs until the window closes
};

struct WindowCallbacks {
    // Once the window is open and the director knows the screen's size, before the first frame.
    std::function<void()> didOpenWindow;
    // The window lost or regained the focus (the application's background and foreground).
    std::function<void()> didEnterBackground, willEnterForeground;
    // F5: the host starts its first scene again, read afresh from the files (a level designer's reload).
    std::function<void()> reloadAsked;
    // A key the platform does not handle itself was pressed, by its name ("Space", "D").
    std::function<void(const std::string& key)> keyPressed;
    // Just before the director steps frame `nextFrame` (its frame count after the step).
    std::function<void(std::uint64_t nextFrame)> beforeFrame;
};

class DesktopWindow {
public:
    DesktopWindow();
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Opens the window; false after one line naming what is missing (no display, no renderer).
    bool open(const WindowOptions& options);
    // Runs frames until the window closes or `maxFrames` have run; returns the frames run.
    long long run(const WindowOptions& options, const WindowCallbacks& callbacks);

    // The same loop in turns, for a host whose loop belongs to someone else (a browser calls one
    // turn per displayed frame): startLoop once, then runTurn until it says the loop is over.
    struct Turn {
        bool running = true;         // false once the window closed or its frames have run
        double waitSeconds = 0;      // how long the loop may rest before the next turn
        bool waitForEvents = false;  // in the background: rest until an event comes, or the wait ends
    };
    void startLoop(const WindowCallbacks& callbacks);
    // Handles the waiting events, runs the frames that are due by the wall clock and draws them.
    Turn runTurn(const WindowOptions& options, const WindowCallbacks& callbacks);
    long long framesRun() const;
    void toggleFullscreen();
    // Full screen through the window manager where one carries it out; where none does (a bare X
    // server), the window itself covers the screen. Either way the director gets the new size.
    void setFullscreen(bool fullscreen);
    bool isFullscreen() const;

    SDL_Window* sdlWindow() const { return window_; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    SdlRenderer& renderer() { return *drawer_; }
    bool isAccelerated() const { return accelerated_; }
    // The renderer's size in pixels (larger than the window's on high-DPI screens).
    Size pixelSize() const;
    // Draws the director's running scene and shows it.
    void drawFrame();
    // What the window shows now, read back from its renderer: the running scene is drawn again
    // (nothing has moved since the last frame), read before it is shown, then shown. Null with one
    // warning when the renderer cannot read its pixels.
    std::shared_ptr<PixelImage> captureFrame();

private:
    void applySize();
    void coverScreen();
    void uncoverScreen();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
    bool accelerated_ = false;
    bool videoStarted_ = false;
    // Full screen without a window manager to carry it out: the window itself covers the screen,
    // and goes back to this place and size when it leaves full screen.
    bool coversScreen_ = false;
    int windowedX_ = 0, windowedY_ = 0, windowedWidth_ = 0, windowedHeight_ = 0;
    struct Loop;
    std::unique_ptr<Loop> loop_;
};

// Asks the open window to close, as its close button does: its loop ends after this turn.
void requestWindowClose();

// Opens the window and runs it; 0 when it closed or ran its frames, 1 after one clear line when
// there is no display to open it on.
int runWindowed(const WindowOptions& options, const WindowCallbacks& callbacks);

}  // namespace platform
