// The window on a machine with a display, and the clear refusal on one without.
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/render/PixelImage.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/ui/LayerColor.h"
#include "platform/window/DesktopWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Sets or clears an environment variable for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnvironment()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Keeps SDL's video, and so a connection to the display, open for the life of the object. The X
// server starts afresh whenever its last client leaves (other test programs come and go beside
// these) and refuses connections meanwhile: the connection is tried again until the server takes
// it, a bounded number of times, and then holds the server for the windows opened after it.
class ScopedVideo {
public:
    ScopedVideo()
    {
        for (int attempt = 0; attempt < 100 && !started_; ++attempt) {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
                std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
                started_ = driver != "offscreen" && driver != "dummy" && driver != "evdev";
                if (started_) break;
                SDL_QuitSubSystem(SDL_INIT_VIDEO);
            }
            SDL_Delay(20);
        }
    }
    ~ScopedVideo()
    {
        if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    ScopedVideo(const ScopedVideo&) = delete;
    ScopedVideo& operator=(const ScopedVideo&) = delete;
    bool started() const { return started_; }

private:
    bool started_ = false;
};

class WindowDisplayTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Director::reset();
        AutoreleasePool::shared().drain();
    }
};

TEST_F(WindowDisplayTest, NoDisplayGivesOneClearLineAndStatusOne)
{
    for (const char* driver : {static_cast<const char*>(nullptr), "x11"}) {
        SCOPED_TRACE(driver ? driver : "(unset)");
        ScopedEnvironment display("DISPLAY", nullptr);
        ScopedEnvironment wayland("WAYLAND_DISPLAY", nullptr);
        ScopedEnvironment videoDriver("SDL_VIDEODRIVER", driver);
        LogCapture log;
        bool frameRan = false;
        WindowCallbacks callbacks;
        callbacks.beforeFrame = [&](std::uint64_t) { frameRan = true; };
        WindowOptions options;
        options.maxFrames = 1;
        EXPECT_EQ(runWindowed(options, callbacks), 1);
        EXPECT_FALSE(frameRan);
        EXPECT_EQ(log.lineCount(), 1);
        EXPECT_NE(log.text().find("no display"), std::string::npos) << log.text();
    }
}

// Needs a display: run under xvfb-run. Skipped (with the reason) without one.
TEST_F(WindowDisplayTest, RunsTheAskedFramesAndDrawsTheScene)
{
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY; run under xvfb-run to open a window";
    ScopedVideo video;
    ASSERT_TRUE(video.started()) << "the display took no connection";
    Director* director = Director::getInstance();
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create({255, 0, 0, 255}));
    director->runWithScene(scene);
    std::vector<std::uint64_t> announced;
    bool opened = false;
    WindowCallbacks callbacks;
    callbacks.didOpenWindow = [&] { opened = true; };
    callbacks.beforeFrame = [&](std::uint64_t next) { announced.push_back(next); };
    WindowOptions options;
    options.width = 640;
    options.height = 480;
    options.maxFrames = 5;
    std::uint64_t before = director->getFrameCount();
    DesktopWindow window;
    ASSERT_TRUE(window.open(options));
    // A 4:3 window shows all of the design area.
    EXPECT_EQ(director->getFitPolicy(), FitPolicy::SHOW_ALL);
    EXPECT_EQ(director->getScreenSize(), window.pixelSize());
    EXPECT_EQ(window.run(options, callbacks), 5);
    EXPECT_TRUE(opened);
    EXPECT_EQ(director->getFrameCount(), before + 5);
    EXPECT_EQ(announced, (std::vector<std::uint64_t>{before + 1, before + 2, before + 3, before + 4, before + 5}));
    // What is on the screen: red in the middle, black in the bars above and below.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(shot, nullptr);
    // Read back a frame before it is presented.
    window.renderer().drawScene(director->getRunningScene(), director->getViewport());
    ASSERT_EQ(SDL_RenderReadPixels(window.sdlRenderer(), nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch),
              0);
    auto pixel = [&](int x, int y) { return static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4; };
    EXPECT_EQ(pixel(320, 240)[0], 255);
    EXPECT_EQ(pixel(320, 240)[1], 0);
    EXPECT_EQ(pixel(320, 10)[0], 0);
    SDL_FreeSurface(shot);
}

// After a size change the window must draw its whole picture by the fit policy, whoever carries
// the change out. Full screen under a bare X server is the case that once drew only a corner: the
// window kept its size while the game laid out for the screen's.
TEST_F(WindowDisplayTest, DrawsTheWholeFrameAfterEverySizeChange)
{
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no DISPLAY; run under xvfb-run to open a window";
    struct Case {
        const char* name;
        bool startFullscreen;
        bool barsAboveAndBelow;
        // Changes the open window's size and returns the size in pixels it should then have.
        std::function<Size(DesktopWindow&, Size screen)> change;
    };
    ScopedVideo video;
    ASSERT_TRUE(video.started()) << "the display took no connection";
    const Case cases[] = {
        {"started full screen", true, false, [](DesktopWindow&, Size screen) { return screen; }},
        {"F11 to full screen", false, false,
         [](DesktopWindow& window, Size screen) {
             window.toggleFullscreen();
             return screen;
         }},
        {"F11 twice: back to the window", false, true,
         [](DesktopWindow& window, Size) {
             window.toggleFullscreen();
             window.toggleFullscreen();
             return Size{640, 480};
         }},
        {"resized to 1000 x 700", false, true,
         [](DesktopWindow& window, Size) {
             SDL_SetWindowSize(window.sdlWindow(), 1000, 700);
             return Size{1000, 700};
         }},
        {"resized to 1200 x 600", false, false,
         [](DesktopWindow& window, Size) {
             SDL_SetWindowSize(window.sdlWindow(), 1200, 600);
             return Size{1200, 600};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Director::reset();
        Director* director = Director::getInstance();
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create({255, 0, 0, 255}));
        director->runWithScene(scene);
        WindowOptions options;
        options.width = 640;
        options.height = 480;
        options.fullscreen = c.startFullscreen;
        options.maxFrames = 1;
        DesktopWindow window;
        ASSERT_TRUE(window.open(options));
        if (!window.isAccelerated()) GTEST_SKIP() << "SDL gives no accelerated renderer here";
        SDL_Rect bounds;
        ASSERT_EQ(SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window.sdlWindow()), 0), &bounds), 0);
        Size expected = c.change(window, {static_cast<float>(bounds.w), static_cast<float>(bounds.h)});
        // The display server applies the change in its own time: frames run until the game has
        // seen it, then one more so that a frame at the new size has been shown.
        for (int frame = 0; frame < 300 && director->getScreenSize() != expected; ++frame) window.run(options, {});
        ASSERT_EQ(director->getScreenSize(), expected);
        window.run(options, {});
        std::shared_ptr<PixelImage> shot = window.captureFrame();
        ASSERT_NE(shot, nullptr);
        int width = shot->width(), height = shot->height();
        ASSERT_EQ(width, static_cast<int>(expected.width));
        ASSERT_EQ(height, static_cast<int>(expected.height));
        // Where the design area lands on the screen (rows counted from the top), cut to the screen.
        const Viewport& viewport = director->getViewport();
        int left = std::max(0, static_cast<int>(viewport.offset.x + 0.5f));
        int right = std::min(width, static_cast<int>(viewport.offset.x + kDesignWidth * viewport.scale + 0.5f));
        int bottom = std::min(height, height - static_cast<int>(viewport.offset.y + 0.5f));
        int top = std::max(0, height - static_cast<int>(viewport.offset.y + kDesignHeight * viewport.scale + 0.5f));
        const Color4B red{255, 0, 0, 255}, black{0, 0, 0, 255};
        for (auto [x, y] :
             {std::pair{left + 2, top + 2}, std::pair{right - 3, top + 2}, std::pair{left + 2, bottom - 3},
              std::pair{right - 3, bottom - 3}, std::pair{width / 2, height / 2}}) {
            EXPECT_EQ(shot->pixel(x, y), red) << "design area at " << x << ", " << y;
        }
        // Screens squarer than 3:2 show all of the design area with bars above and below; wider
        // ones are filled and the design area is cropped.
        EXPECT_EQ(top > 1 && bottom < height - 1, c.barsAboveAndBelow) << "design rows " << top << " to " << bottom;
        EXPECT_EQ(left, 0);
        EXPECT_EQ(right, width);
        if (c.barsAboveAndBelow) {
            for (auto [x, y] : {std::pair{1, 1}, std::pair{width - 2, top / 2}, std::pair{width / 2, height - 2},
                                std::pair{width - 2, (bottom + height) / 2}})
                EXPECT_EQ(shot->pixel(x, y), black) << "bar at " << x << ", " << y;
        }
    }
}

}  // namespace
