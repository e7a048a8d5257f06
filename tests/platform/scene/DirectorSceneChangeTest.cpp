// Scene changes in a hurry: a change asked for while a transition runs, a change to the scene that
// is already running, and input during a transition.
#include "platform/actions/MoveBy.h"
#include "platform/actions/RepeatForever.h"
#include "platform/events/NotificationCenter.h"
#include "platform/input/InputQueue.h"
#include "platform/input/KeypadDispatcher.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TransitionFade.h"
#include "platform/ui/Menu.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Asks the director for scene changes at exact frames and checks which scene ends up running and
// that enters and exits balance. Each test scene holds a layer that counts its enters, its exits
// and the notifications it hears, so a scene left half-entered shows up as a wrong count or a
// leftover observer. Further tests check that a change to the running scene leaves its actions and
// timers going, and that touches and keys do nothing while a transition runs. The director and the
// notification center are shared by all tests, so each test ends by resetting the director.
const char* const kProbeNotification = "NOTI_SCENE_PROBE";

// A layer that listens for a notification from its enter to its exit, as the game's screens do.
class ListeningLayer : public Layer {
public:
    void onEnter() override
    {
        Layer::onEnter();
        ++enters;
        // The callback holds a bare `this`, so the observer must be gone before the layer is;
        // onExit and the destructor both see to that.
        NotificationCenter::getInstance().addObserver(this, kProbeNotification, [this](Ref*) { ++heard; });
    }
    void onExit() override
    {
        NotificationCenter::getInstance().removeObserver(this, kProbeNotification);
        ++exits;
        Layer::onExit();
    }
    // Covers a layer destroyed without an exit, whose callback would otherwise point at freed
    // memory.
    ~ListeningLayer() override { NotificationCenter::getInstance().removeAllObservers(this); }

    // While the layer's scene runs, `enters` is one more than `exits`; otherwise the two are
    // equal.
    int enters = 0, exits = 0, heard = 0;
};

ListeningLayer* makeListeningLayer() { return makeAutoreleased<ListeningLayer>(); }

class SceneChangeTest : public ::testing::Test {
protected:
    // googletest destroys the fixture after TearDown, so `scenes` and `layers` still keep their
    // objects alive while the director is reset.
    void TearDown() override { Director::reset(); }
    static Director* director() { return Director::getInstance(); }
    static void steps(int count)
    {
        // A count of zero runs no frame, which is how two requests can fall in the same one.
        for (int i = 0; i < count; ++i) director()->step();
    }
    // A scene holding a listening layer; the test keeps both alive to look at them afterwards.
    Scene* makeScene(const std::string& name)
    {
        Scene* scene = Scene::create();
        scene->setName(name);
        ListeningLayer* layer = makeListeningLayer();
        scene->addChild(layer);
        // Both lists grow together, so `layers[i]` is the layer inside `scenes[i]`, in the order
        // of the makeScene calls.
        scenes.emplace_back(scene);
        layers.emplace_back(layer);
        return scene;
    }

    std::vector<RefPtr<Scene>> scenes;
    std::vector<RefPtr<ListeningLayer>> layers;
};

// One request: at `frame` (counted from the first scene running), scene `target` with a fade of
// `fade` seconds (0: at once).
struct Request {
    // Requests must be listed in rising order of frame: the test steps by the difference, and a
    // negative one would run nothing.
    int frame;
    // Index into the test's scenes: 0 is A, 1 is B, 2 is C.
    int target;
    float fade;
};

struct HurryCase {
    const char* name;
    std::vector<Request> requests;
    int shown;                // the scene that must run in the end
    std::vector<int> enters;  // per scene, A B C
    // Equal to `enters` for each scene but the shown one, which has one exit fewer because it is
    // still running.
    std::vector<int> exits;
};

void PrintTo(const HurryCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds the parameter alone; TestWithParam would bring in a second
// ::testing::Test base beside the fixture's.
class SceneChangesInAHurry : public SceneChangeTest, public ::testing::WithParamInterface<HurryCase> {};

TEST_P(SceneChangesInAHurry, TheLastAskedForWinsAndEveryEnteredSceneExitsOnce)
{
    const HurryCase& c = GetParam();
    // A braced list is evaluated left to right, so A, B and C get the indices 0, 1 and 2 in
    // `layers` too.
    Scene* all[] = {makeScene("A"), makeScene("B"), makeScene("C")};
    director()->runWithScene(all[0]);
    int frame = 0;
    for (const Request& request : c.requests) {
        steps(request.frame - frame);
        frame = request.frame;
        Scene* target = all[request.target];
        director()->replaceScene(request.fade > 0 ? TransitionFade::create(request.fade, target) : target);
    }
    steps(200);  // long past every transition

    EXPECT_EQ(director()->getRunningScene(), all[c.shown]);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(std::string("scene ") + all[i]->getName());
        EXPECT_EQ(layers[i]->enters, c.enters[i]);
        EXPECT_EQ(layers[i]->exits, c.exits[i]);
        EXPECT_EQ(all[i]->isRunning(), i == c.shown);
    }
    // Only the scene on screen still listens; a post reaches it and nothing that has gone.
    EXPECT_EQ(NotificationCenter::getInstance().observerCount(kProbeNotification), 1u);
    // The first post of the test, so `heard` must be exactly 1 for the shown scene and 0 for the
    // others.
    NotificationCenter::getInstance().postNotification(kProbeNotification);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(layers[i]->heard, i == c.shown ? 1 : 0) << all[i]->getName();
}

// In FadeInterruptedByAFade, B has entered when C is asked for, so it must also exit. In
// TwoChangesInOneFrame, B is replaced before a frame runs and never enters. In
// ChangeInTheFrameTheFadeEnds, the half-second fade needs one installing step and 30 advancing
// ones; 30 of these 31 have run when C is asked for. In ThreeFadesInARow, B is left for C and
// asked for again, hence two enters and one exit.
INSTANTIATE_TEST_SUITE_P(
    Requests, SceneChangesInAHurry,
    ::testing::Values(
        // A fades to B; 30 frames into the fade, C is asked for.
        HurryCase{"FadeInterruptedByAFade", {{1, 1, 1.0f}, {31, 2, 1.0f}}, 2, {1, 1, 1}, {1, 1, 0}},
        HurryCase{"FadeInterruptedByAPlainChange", {{1, 1, 1.0f}, {31, 2, 0}}, 2, {1, 1, 1}, {1, 1, 0}},
        // Asked for in the frame in which the fade would hand over to B.
        HurryCase{"ChangeInTheFrameTheFadeEnds", {{1, 1, 0.5f}, {31, 2, 0}}, 2, {1, 1, 1}, {1, 1, 0}},
        HurryCase{"TwoChangesInOneFrame", {{1, 1, 1.0f}, {1, 2, 0}}, 2, {1, 0, 1}, {1, 0, 0}},
        HurryCase{"BackToTheSceneBeingLeft", {{1, 1, 1.0f}, {31, 0, 1.0f}}, 0, {2, 1, 0}, {1, 1, 0}},
        HurryCase{"AgainToTheSceneComingIn", {{1, 1, 1.0f}, {31, 1, 1.0f}}, 1, {1, 1, 0}, {1, 0, 0}},
        HurryCase{"ThreeFadesInARow", {{1, 1, 1.0f}, {11, 2, 1.0f}, {21, 1, 1.0f}}, 1, {1, 2, 1}, {1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneChangeTest, QuittingDuringATransitionExitsBothScenes)
{
    Scene* first = makeScene("A");
    Scene* second = makeScene("B");
    director()->runWithScene(first);
    steps(1);
    director()->replaceScene(TransitionFade::create(1.0f, second));
    steps(10);
    // Ten of the fade's sixty frames have gone at most, so both scenes are entered. No step
    // follows, so the exits must have happened by the time end() returns.
    director()->end();
    for (const auto& layer : layers) EXPECT_EQ(layer->exits, layer->enters);
    EXPECT_EQ(NotificationCenter::getInstance().observerCount(kProbeNotification), 0u);
}

struct SameSceneCase {
    const char* name;
    float fade;  // 0: a plain replace
};

void PrintTo(const SameSceneCase& c, std::ostream* os) { *os << c.name; }

class ChangeToTheRunningScene : public SceneChangeTest, public ::testing::WithParamInterface<SameSceneCase> {};

TEST_P(ChangeToTheRunningScene, LeavesItRunningWithItsActionsAndTimers)
{
    Scene* scene = makeScene("A");
    director()->runWithScene(scene);
    Node* walker = Node::create();
    scene->addChild(walker);
    // 60 pixels a second is one pixel a frame, without end.
    walker->runAction(RepeatForever::create(MoveBy::create(1.0f, {60, 0})));
    int timerCalls = 0;
    // The timer refers to a local variable, so no step may run after the test body returns.
    walker->schedule([&](float) { ++timerCalls; }, "tick");
    steps(1);

    const float fade = GetParam().fade;
    director()->replaceScene(fade > 0 ? static_cast<Scene*>(TransitionFade::create(fade, scene)) : scene);
    steps(100);
    ASSERT_EQ(director()->getRunningScene(), scene);
    // Measured only once the fade is over. Ten frames must then add 10 pixels and 10 calls: a
    // stopped action or timer would add 0, one started twice 20.
    const float x = walker->getPositionX();
    const int calls = timerCalls;
    steps(10);
    EXPECT_NEAR(walker->getPositionX() - x, 10, 1e-3);
    EXPECT_EQ(timerCalls - calls, 10);
    EXPECT_TRUE(scene->isRunning());
    EXPECT_EQ(layers[0]->enters, 1);
    EXPECT_EQ(layers[0]->exits, 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ChangeToTheRunningScene,
                         ::testing::Values(SameSceneCase{"Replace", 0}, SameSceneCase{"Fade", 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

class CountingHandler : public TouchHandler, public KeypadHandler {
public:
    bool onTouchBegan(Touch&) override
    {
        ++began;
        // Claims the touch, so its later cancel or end is counted here as well.
        return true;
    }
    void onTouchCancelled(Touch&) override { ++cancelled; }
    void onTouchEnded(Touch&) override { ++ended; }
    void keyBackClicked() override { ++backs; }
    int began = 0, cancelled = 0, ended = 0, backs = 0;
};

TEST_F(SceneChangeTest, InputIsIgnoredWhileATransitionRuns)
{
    Scene* first = makeScene("A");
    director()->runWithScene(first);
    int pressed = 0;
    MenuItem* button = MenuItem::create([&](Node*) { ++pressed; });
    button->setContentSize({100, 50});
    Menu* menu = Menu::create({button});
    menu->setPosition(200, 200);
    first->addChild(menu);
    CountingHandler handler;
    director()->getTouchDispatcher().addTargetedHandler(&handler, 10, false);
    director()->getKeypadDispatcher().addHandler(&handler);
    steps(1);

    director()->getInputQueue().touchDown({600, 400}, 1);  // a finger held down as the change starts
    // The touch is still queued at this point. The next step delivers it first, so it counts as
    // begun, and then cancels it as the transition takes over.
    director()->replaceScene(TransitionFade::create(1.0f, makeScene("B")));
    steps(1);
    EXPECT_EQ(handler.began, 1);
    EXPECT_EQ(handler.cancelled, 1);  // the transition takes the finger away

    steps(10);
    director()->getInputQueue().tap({200, 200});
    director()->getInputQueue().key(Key::BACK);
    // Lifts the finger that was already cancelled, which must not be reported as ended too.
    director()->getInputQueue().touchUp({600, 400}, 1);
    steps(1);
    EXPECT_EQ(pressed, 0);
    EXPECT_EQ(handler.began, 1);
    EXPECT_EQ(handler.ended, 0);
    EXPECT_EQ(handler.backs, 0);

    // With the steps before, 72 frames since the change was asked for, past the 61 that a
    // one-second fade needs.
    steps(60);
    ASSERT_FALSE(director()->getRunningScene()->isTransition());
    // Shows that input works again: one tap adds one begin, from 1 to 2, and the first end.
    director()->getInputQueue().tap({600, 400});
    director()->getInputQueue().key(Key::BACK);
    steps(1);
    EXPECT_EQ(handler.began, 2);
    EXPECT_EQ(handler.ended, 1);
    EXPECT_EQ(handler.backs, 1);
    // The dispatchers were given the address of a local object, so it is taken out before it goes
    // out of scope.
    director()->getTouchDispatcher().removeHandler(&handler);
    director()->getKeypadDispatcher().removeHandler(&handler);
}

}  // namespace
