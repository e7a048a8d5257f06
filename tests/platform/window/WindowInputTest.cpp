// The window's events as the game hears them: mouse as finger, Escape and F1 as back and menu.
#include "platform/base/AutoreleasePool.h"
#include "platform/input/InputQueue.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/window/FramePacer.h"
#include "platform/window/ScreenFit.h"
#include "platform/window/WindowInput.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <utility>

#include <sstream>
#include <string>

using namespace platform;

namespace {

// Writes down what reaches the game, one word per event.
class Recorder : public TouchHandler, public KeypadHandler {
public:
    // The true that note gives back is this handler's answer to a new touch; the moved, ended and
    // cancelled words expected below reach the same handler afterwards.
    bool onTouchBegan(Touch& touch) override { return note("began", touch); }
    void onTouchMoved(Touch& touch) override { note("moved", touch); }
    void onTouchEnded(Touch& touch) override { note("ended", touch); }
    void onTouchCancelled(Touch& touch) override { note("cancelled", touch); }
    void keyBackClicked() override { log << "back "; }
    void keyMenuClicked() override { log << "menu "; }
    std::ostringstream log;

private:
    // The text has no space inside it and one after it, so a reader using >> gets one word per
    // event. The coordinates are getLocation's, in design pixels with y counted from the bottom.
    bool note(const char* what, Touch& touch)
    {
        log << what << "(" << touch.getLocation().x << "," << touch.getLocation().y << ") ";
        return true;
    }
};

// The event starts zeroed, so fields not set here, such as the window id, read as 0.
SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y)
{
    SDL_Event event{};
    event.type = type;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event mouseMotion(int x, int y)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// SDL sets the repeat field on the key-down events it sends while a key is held, so repeat = true
// stands for a key not yet released.
SDL_Event keyDown(SDL_Keycode key, bool repeat = false)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.repeat = repeat ? 1 : 0;
    return event;
}

SDL_Event windowEvent(Uint8 what)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

class WindowInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset comes before getInstance, so the pointer kept for the test belongs to the
        // fresh director and not to one left by an earlier test.
        Director::reset();
        director = Director::getInstance();
        director->setDesignResolution({896, 512}, FitPolicy::SHOW_ALL);
        director->getTouchDispatcher().addTargetedHandler(&recorder, 0, true);
        director->getKeypadDispatcher().addHandler(&recorder);
    }
    void TearDown() override
    {
        // The dispatchers are reached through the director, so the recorder has to be taken out of
        // them before the reset below.
        director->getTouchDispatcher().removeHandler(&recorder);
        director->getKeypadDispatcher().removeHandler(&recorder);
        Director::reset();
        AutoreleasePool::shared().drain();
    }
    // Handling an event only queues what the game should hear; this passes the queue to the
    // dispatchers and returns the words they caused. The log is emptied each time, so a result
    // holds only what was heard since the last call.
    std::string deliver()
    {
        director->getInputQueue().deliver(director->getTouchDispatcher(), director->getKeypadDispatcher());
        std::string text = recorder.log.str();
        recorder.log.str("");
        return text;
    }

    Director* director = nullptr;
    Recorder recorder;
    WindowInput input;
};

TEST_F(WindowInputTest, LeftButtonIsTheFingerInDesignCoordinates)
{
    // A 4:3 window: the design area sits between bars, 1024 / 896 pixels per design pixel.
    applyScreenSize(*director, {1024, 768});
    // Only the left button makes a touch: the motion before the press and after the release, and
    // both right button events, must leave no word. The right release in mid-drag must not end the
    // touch either.
    for (const SDL_Event& event : {mouseMotion(10, 10), mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 0),
                                   mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 512, 384),
                                   mouseMotion(0, 768 - 91), mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 0, 0),
                                   mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 1024, 91), mouseMotion(30, 30)}) {
        EXPECT_EQ(input.handle(event, *director), WindowInput::Request::NONE);
    }
    // The scale is 1024 / 896 = 1.143, so the design area is 512 x 1.143 = 585 pixels high with
    // bars of about 91.4. The press at (512, 384) is the centre of both areas, hence (448, 256).
    std::istringstream words(deliver());
    std::string began, moved, ended, extra;
    words >> began >> moved >> ended >> extra;
    EXPECT_EQ(began, "began(448,256)");
    // Only the part up to the comma is compared, because y comes out as a fraction: row 677 is 91
    // pixels above the bottom, and (91 - 91.4) / 1.143 is about -0.4. The number is read
    // separately below, where stof stops at the closing bracket.
    EXPECT_EQ(moved.substr(0, 8), "moved(0,");
    EXPECT_EQ(ended.substr(0, 10), "ended(896,");
    EXPECT_EQ(extra, "");
    // The bar's edge rows land on the design area's bottom and top edges (within a pixel).
    float bottom = std::stof(moved.substr(8)), top = std::stof(ended.substr(10));
    EXPECT_NEAR(bottom, 0, 1);
    EXPECT_NEAR(top, 512, 1);
}

TEST_F(WindowInputTest, HighDensityWindowsScaleMouseToPixels)
{
    // This screen is exactly twice the design size. The last argument of handle multiplies the
    // mouse position: (448, 256) becomes pixel (896, 512), which at scale 2 is (448, 256) again in
    // design pixels.
    applyScreenSize(*director, {1792, 1024});
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 448, 256), *director, {2, 2});
    EXPECT_EQ(deliver(), "began(448,256) ");
}

TEST_F(WindowInputTest, KeysAndWindowEventsMapToGameKeysAndRequests)
{
    struct Case {
        SDL_Event event;
        WindowInput::Request request;
        const char* heard;
    };
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    const Case cases[] = {
        {keyDown(SDLK_ESCAPE), WindowInput::Request::NONE, "back "},
        {keyDown(SDLK_ESCAPE, true), WindowInput::Request::NONE, ""},  // held down: one back only
        {keyDown(SDLK_F1), WindowInput::Request::NONE, "menu "},
        {keyDown(SDLK_F11), WindowInput::Request::TOGGLE_FULLSCREEN, ""},
        {keyDown(SDLK_F5), WindowInput::Request::RELOAD, ""},
        {keyDown(SDLK_F5, true), WindowInput::Request::NONE, ""},  // held down: one reload only
        {keyDown(SDLK_a), WindowInput::Request::KEY, ""},          // the host's, by name
        {keyDown(SDLK_a, true), WindowInput::Request::NONE, ""},
        {quit, WindowInput::Request::QUIT, ""},
        {windowEvent(SDL_WINDOWEVENT_CLOSE), WindowInput::Request::QUIT, ""},
        {windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), WindowInput::Request::RESIZED, ""},
        {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowInput::Request::FOCUS_LOST, ""},
        {windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), WindowInput::Request::FOCUS_GAINED, ""},
    };
    // One WindowInput serves all the rows in turn. No button is down in any of them, so the focus
    // loss row has no touch to cancel and nothing is heard.
    for (const Case& c : cases) {
        EXPECT_EQ(input.handle(c.event, *director), c.request) << c.heard;
        EXPECT_EQ(deliver(), c.heard);
    }
}

// Keys the platform does not handle itself reach the host by name, for its own shortcuts.
TEST_F(WindowInputTest, OtherKeysAreHandedOnByName)
{
    const std::pair<SDL_Keycode, const char*> keys[] = {{SDLK_SPACE, "Space"}, {SDLK_d, "D"}, {SDLK_RETURN, "Return"}};
    for (const auto& [code, name] : keys) {
        // A failure stops the test here, since keyName is only meaningful for a key that was
        // answered with KEY.
        ASSERT_EQ(input.handle(keyDown(code), *director), WindowInput::Request::KEY) << name;
        EXPECT_EQ(input.keyName(), name);
        EXPECT_EQ(deliver(), "") << "no game key for " << name;
    }
}

TEST_F(WindowInputTest, LosingFocusWithTheButtonDownCancelsTheTouch)
{
    // At the design size the scale is 1 and there are no bars, so only y changes: 412 from the top
    // is 512 - 412 = 100 from the bottom.
    director->setScreenSize({896, 512});
    input.handle(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 412), *director);
    EXPECT_EQ(input.handle(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), *director), WindowInput::Request::FOCUS_LOST);
    EXPECT_FALSE(input.isFingerDown());
    // The release arrives after the window is back: it no longer belongs to any touch.
    input.handle(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 100, 412), *director);
    EXPECT_EQ(deliver(), "began(100,100) cancelled(100,100) ");
}

TEST(WindowFramePacer, RunsOneFrameEverySixtiethAndCatchesUpOnlyAFewAfterAStall)
{
    const double frame = 1.0 / 60.0;
    FramePacer pacer(frame, 4);
    // The first frame is due at the restart time itself, so asking at 10.0 gives 1 and puts the
    // next one a sixtieth later.
    pacer.restart(10.0);
    EXPECT_EQ(pacer.framesDue(10.0), 1);
    EXPECT_EQ(pacer.framesDue(10.0 + frame * 0.5), 0);
    EXPECT_NEAR(pacer.secondsUntilNextFrame(10.0 + frame * 0.5), frame * 0.5, 1e-9);
    EXPECT_EQ(pacer.framesDue(10.0 + frame * 1.01), 1);
    // Late by a little more than two frames: the two missed and the current one.
    EXPECT_EQ(pacer.framesDue(10.0 + frame * 4.2), 3);
    EXPECT_EQ(pacer.framesDue(10.0 + frame * 4.3), 0);
    // A two-second stall: four frames, then the schedule starts afresh from the present.
    double afterStall = 10.0 + frame * 4.3 + 2.0;
    // About 120 frames were missed, but the pacer's second argument caps one call at 4. The rest
    // are dropped, and the next frame is due one frame length after the stalled call, as the
    // checks at 0.9 and 1.1 show.
    EXPECT_EQ(pacer.framesDue(afterStall), 4);
    EXPECT_EQ(pacer.framesDue(afterStall + frame * 0.9), 0);
    EXPECT_EQ(pacer.framesDue(afterStall + frame * 1.1), 1);
    // Frame by frame on time: one a call, 600 over ten seconds.
    FramePacer steady(frame, 4);
    steady.restart(0);
    int total = 0;
    // The added nanosecond keeps rounding in tick * frame from landing just before the due time,
    // which would move a frame to the next call.
    for (int tick = 0; tick < 600; ++tick) total += steady.framesDue(tick * frame + 1e-9);
    EXPECT_EQ(total, 600);
}

}  // namespace
