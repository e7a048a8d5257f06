// The window on a machine with a display, and the clear refusal on one without.
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/ui/LayerColor.h"
#include "platform/window/DesktopWindow.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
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

}  // namespace
