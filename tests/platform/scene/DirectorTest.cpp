// The director: where the design area lands on a screen, the frame's order, transitions and the
// frame loop stopping in the background.
#include "platform/scene/Director.h"

#include "platform/input/InputQueue.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TransitionFade.h"
#include "platform/trace/Trace.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Drives the shared Director one frame at a time and checks what shows from outside: the running
// scene, the order of calls within a frame, the trace lines and the frame count. The frame tests
// put a scene on stage with runWithScene(), set up timers, input or a replacement scene, and then
// call step(), which makes them happen. The viewport cases stand apart: they pass plain numbers to
// computeViewport() and need no director. TearDown closes the trace and resets the director, so
// that one test's scenes do not reach the next.
class DirectorTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        Trace::close();
        // The director is a single shared instance. Without the reset a test would inherit the
        // frame count of the one before it, and the checks that expect frame 0 would fail.
        Director::reset();
    }
    Director* director() { return Director::getInstance(); }
    // One step is one frame of 1/60 second of game time, which is why a fade of 1.0 takes 60 of
    // them.
    void steps(int count)
    {
        for (int i = 0; i < count; ++i) director()->step();
    }
};

// Offset is in screen pixels, scale in pixels per design unit, and the visible origin and size are
// in design units. For the 21:9 case the scale is 2520 / 896 = 2.8125, which makes the design 1440
// pixels high, 360 too many. Half of that gives the offset of -180, and 180 / 2.8125 = 64 units
// are hidden at the bottom.
struct ViewportCase {
    const char* name;
    Size screen;
    FitPolicy policy;
    Vec2 visibleOrigin;
    Size visibleSize;
    Vec2 offset;
    float scale;
};

void PrintTo(const ViewportCase& c, std::ostream* out) { *out << c.name; }

class ViewportPlacement : public ::testing::TestWithParam<ViewportCase> {};

TEST_P(ViewportPlacement, PutsTheDesignAreaWhereThePolicySays)
{
    const ViewportCase& c = GetParam();
    Viewport v = computeViewport({896, 512}, c.screen, c.policy);
    EXPECT_NEAR(v.scale, c.scale, 1e-4) << c.name;
    EXPECT_NEAR(v.visibleOrigin.x, c.visibleOrigin.x, 0.01) << c.name;
    EXPECT_NEAR(v.visibleOrigin.y, c.visibleOrigin.y, 0.01) << c.name;
    EXPECT_NEAR(v.visibleSize.width, c.visibleSize.width, 0.01) << c.name;
    EXPECT_NEAR(v.visibleSize.height, c.visibleSize.height, 0.01) << c.name;
    EXPECT_NEAR(v.offset.x, c.offset.x, 0.01) << c.name;
    EXPECT_NEAR(v.offset.y, c.offset.y, 0.01) << c.name;
}

// 4:3 is below a ratio of 1.5 and shows all with bars above and below; 21:9 crops top and bottom.
INSTANTIATE_TEST_SUITE_P(
    Screens, ViewportPlacement,
    ::testing::Values(
        ViewportCase{"same size", {896, 512}, FitPolicy::SHOW_ALL, {0, 0}, {896, 512}, {0, 0}, 1},
        ViewportCase{"4:3 shows all", {1024, 768}, FitPolicy::SHOW_ALL, {0, 0}, {896, 512}, {0, 91.4286f}, 1.142857f},
        ViewportCase{"21:9 crops", {2520, 1080}, FitPolicy::NO_BORDER, {0, 64}, {896, 384}, {0, -180}, 2.8125f},
        ViewportCase{
            "4:3 cropped", {1024, 768}, FitPolicy::NO_BORDER, {106.6667f, 0}, {682.6667f, 512}, {-160, 0}, 1.5f}),
    [](const auto& info) {
        std::string name = info.param.name;
        // GoogleTest wants plain letters, digits and underscores here, so "4:3 shows all" becomes
        // "4_3_shows_all". Names must still differ after this. The cast is needed because
        // isalnum() is undefined for a negative char.
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST_F(DirectorTest, ScreenPixelsMapToDesignCoordinatesThroughTheBars)
{
    director()->setDesignResolution({896, 512}, FitPolicy::SHOW_ALL);
    director()->setScreenSize({1024, 768});
    // Screen y counts down from the top while design y counts up. The y passed in works out at
    // 91.4286, the lower edge of the top bar, and so must map to design height 512.
    Vec2 topLeftOfDesign = director()->screenToDesign({0, 768 - 91.4286f - 512 * 1.142857f});
    EXPECT_NEAR(topLeftOfDesign.x, 0, 0.01);
    EXPECT_NEAR(topLeftOfDesign.y, 512, 0.01);
}

TEST_F(DirectorTest, AFrameDeliversInputThenUpdatesThenTimersThenActionsThenDraws)
{
    std::vector<std::string> log;
    class Probe : public Node, public TouchHandler {
    public:
        std::vector<std::string>* log = nullptr;
        void update(float) override { log->push_back("update"); }
        bool onTouchBegan(Touch&) override
        {
            log->push_back("touch");
            return false;
        }
    };
    Scene* scene = Scene::create();
    auto* probe = makeAutoreleased<Probe>();
    probe->log = &log;
    scene->addChild(probe);
    director()->runWithScene(scene);
    probe->scheduleUpdate();
    probe->scheduleOnce([&](float) { log.push_back("timer"); }, 0, "t");
    director()->getTouchDispatcher().addTargetedHandler(probe, 0, false);
    director()->getInputQueue().touchDown({1, 1});
    // The callback refers to the local log, which is gone before TearDown runs, so no frame may be
    // drawn after the test body ends.
    director()->setFrameDrawer([&](Scene*) { log.push_back("draw"); });
    director()->step();
    director()->getTouchDispatcher().removeHandler(probe);
    EXPECT_EQ(log, (std::vector<std::string>{"touch", "update", "timer", "draw"}));
}

// The fade starts at the end of frame 1 and lasts 60 frames.
TEST_F(DirectorTest, AFadeOfOneSecondHandsOverSixtyFramesAfterItStarts)
{
    Trace::openMemory();
    RefPtr<Scene> first(Scene::create());  // kept to look at after it has left
    first->setName("first");
    director()->runWithScene(first);
    Scene* second = Scene::create();
    second->setName("second");
    director()->replaceScene(TransitionFade::create(1.0f, second));
    // This frame only brings the transition on stage. The fade has not advanced yet, so the 58
    // steps below give a progress of exactly 58/60.
    steps(1);
    auto* transition = dynamic_cast<TransitionScene*>(director()->getRunningScene());
    ASSERT_NE(transition, nullptr);
    EXPECT_TRUE(second->isRunning());  // both scenes run while the fade plays
    EXPECT_TRUE(first->isRunning());
    steps(58);
    EXPECT_EQ(director()->getRunningScene(), transition);
    EXPECT_NEAR(transition->getProgress(), 58.0f / 60, 1e-4);
    steps(1);
    EXPECT_NEAR(transition->getProgress(), 59.0f / 60, 1e-4);
    EXPECT_EQ(director()->getRunningScene(), transition);
    // Frame 1 + 58 + 1 + 1 = 61 completes the sixtieth part of the fade, and the trace gives the
    // same number for its end.
    steps(1);
    EXPECT_EQ(director()->getRunningScene(), second);
    EXPECT_FALSE(first->isRunning());
    EXPECT_TRUE(second->isRunning());
    const auto& lines = Trace::memoryLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], R"({"frame":0,"event":"scene","name":"first"})");
    EXPECT_EQ(lines[1], R"({"frame":1,"event":"scene","name":"second","transition":"fade","duration":1})");
    EXPECT_EQ(lines[2], R"({"frame":61,"event":"transition-end","kind":"fade"})");
}

TEST_F(DirectorTest, AReplacedSceneIsCleanedUpAndFreed)
{
    Scene* first = Scene::create();
    director()->runWithScene(first);
    int calls = 0;
    first->schedule([&](float) { ++calls; }, "t");
    steps(1);
    Ref* watched = first;
    // Reading the count after the scene has left needs an object that still exists, so the test
    // holds a reference of its own and must release it by hand.
    watched->retain();
    director()->replaceScene(Scene::create());
    steps(3);
    EXPECT_EQ(calls, 2);                          // the old scene still lives through the frame in which it is replaced
    EXPECT_EQ(watched->getReferenceCount(), 1u);  // only our own reference is left
    watched->release();
}

TEST_F(DirectorTest, AStoppedFrameLoopDoesNotAdvance)
{
    Scene* scene = Scene::create();
    director()->runWithScene(scene);
    int calls = 0;
    scene->schedule([&](float) { ++calls; }, "t");
    director()->stopAnimation();
    steps(10);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(director()->getFrameCount(), 0u);
    director()->startAnimation();
    // Exactly one call: the ten steps made while stopped are not caught up on.
    steps(1);
    EXPECT_EQ(calls, 1);
}

}  // namespace
