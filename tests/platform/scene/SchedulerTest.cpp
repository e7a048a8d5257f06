// Per-frame updates and timers: their order within a frame, their counting, pausing and removal.
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Drives the shared Director and its Scheduler frame by frame and checks which updates and timers
// run, in what order, and what elapsed time they are told. Nodes join a scene that the fixture is
// already running, callbacks write into logs or counters local to the test, and stepping the
// Director moves the game time that the expectations are worked out from. Two parameterized suites
// tabulate timer counts and elapsed times. The other tests change the schedule from within
// callbacks or between frames, covering late, paused, replaced and removed entries.
class UpdateLogger : public Node {
public:
    static UpdateLogger* create(std::vector<std::string>* log, std::string name)
    {
        auto* node = makeAutoreleased<UpdateLogger>();
        node->log_ = log;
        node->name_ = std::move(name);
        return node;
    }
    void update(float) override { log_->push_back(name_); }

private:
    // Borrowed from the test, so the vector must outlive every frame in which the node can still
    // be updated.
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

class SchedulerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override { Director::reset(); }
    // One step is one frame of 1/60 s of game time, so 30 steps make half a second and 60 a full
    // one.
    void steps(int count)
    {
        for (int i = 0; i < count; ++i) Director::getInstance()->step();
    }

    Scene* scene = nullptr;
};

TEST_F(SchedulerTest, UpdatesRunByPriorityThenByScheduleOrderBeforeTimers)
{
    std::vector<std::string> log;
    auto* late = UpdateLogger::create(&log, "priority 5");
    auto* first = UpdateLogger::create(&log, "priority 0, first");
    auto* second = UpdateLogger::create(&log, "priority 0, second");
    for (Node* node : {static_cast<Node*>(late), static_cast<Node*>(first), static_cast<Node*>(second)})
        scene->addChild(node);
    // Scheduled first but expected after both updates of priority 0: the lower number runs first,
    // whatever the order of the calls.
    late->scheduleUpdateWithPriority(5);
    // The timer is scheduled before its own node's update, so its last place in the log can't come
    // from the scheduling order.
    first->schedule([&](float) { log.push_back("timer"); }, "timer");
    first->scheduleUpdate();
    second->scheduleUpdate();
    steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"priority 0, first", "priority 0, second", "priority 5", "timer"}));
}

struct TimerCase {
    const char* name;
    float interval;
    // Counts the calls after the first: 0 gives a single call, 2 gives three.
    unsigned repeat;
    float delay;
    int frames;
    // Frames count from 1. The whole list is compared, so an extra call within the frames run
    // fails just as a missing one does.
    std::vector<int> expectedFrames;
};

// GoogleTest finds this overload by argument type and prints the case's name in place of its raw
// bytes.
void PrintTo(const TimerCase& c, std::ostream* out) { *out << c.name; }

class TimerCounting : public SchedulerTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerCounting, FiresOnTheExpectedFrames)
{
    const TimerCase& c = GetParam();
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<int> fired;
    // Declared outside the loop because the callback captures it by reference and records
    // whichever frame is being stepped.
    int frame = 0;
    node->schedule([&](float) { fired.push_back(frame); }, "t", c.interval, c.repeat, c.delay);
    for (frame = 1; frame <= c.frames; ++frame) Director::getInstance()->step();
    EXPECT_EQ(fired, c.expectedFrames) << c.name;
}

// With 60 frames to the second, "delay then interval" first fires after 0.25 s, on frame 15, and
// again 0.5 s later, on frame 45. Its single repeat is then used up, so the run to frame 120 shows
// that no call follows on frame 75.
INSTANTIATE_TEST_SUITE_P(
    Timers, TimerCounting,
    ::testing::Values(TimerCase{"every frame", 0, Scheduler::kRepeatForever, 0, 3, {1, 2, 3}},
                      TimerCase{"every half second", 0.5f, Scheduler::kRepeatForever, 0, 95, {30, 60, 90}},
                      TimerCase{"one second, twice more", 1.0f, 2, 0, 300, {60, 120, 180}},
                      TimerCase{"once after a delay", 0, 0, 1.0f, 120, {60}},
                      TimerCase{"delay then interval", 0.5f, 1, 0.25f, 120, {15, 45}}),
    [](const auto& info) {
        // GoogleTest accepts only letters, digits and underscores in these names, so "every frame"
        // becomes "every_frame".
        std::string name = info.param.name;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// What a callback is told: the game time since its previous call (since it was scheduled, for the
// first), whatever its interval.
struct ElapsedCase {
    const char* name;
    float interval;
    float delay;
    int frames;
    std::vector<float> expected;  // the values of the first calls
};

void PrintTo(const ElapsedCase& c, std::ostream* os) { *os << c.name; }

class TimerElapsedTime : public SchedulerTest, public ::testing::WithParamInterface<ElapsedCase> {};

TEST_P(TimerElapsedTime, CallbacksAreToldTheTimeThatPassed)
{
    const ElapsedCase& c = GetParam();
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<float> told;
    node->schedule([&](float dt) { told.push_back(dt); }, "t", c.interval, Scheduler::kRepeatForever, c.delay);
    steps(c.frames);
    // Calls beyond the expected ones are allowed; too few would make the loop below read past the
    // end.
    ASSERT_GE(told.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_NEAR(told[i], c.expected[i], 1e-5) << "call " << i;
}

constexpr float kFrame = 1.0f / 60;

// In "OddInterval" 0.04 s is 2.4 frames, so calls fall due at 2.4, 4.8 and 7.2 frames and come on
// frames 3, 5 and 8. The gaps told are therefore 3, 2 and 3 frames: lateness is not carried into
// the next interval.
INSTANTIATE_TEST_SUITE_P(Timers, TimerElapsedTime,
                         ::testing::Values(ElapsedCase{"EveryFrame", 0, 0, 3, {kFrame, kFrame, kFrame}},
                                           ElapsedCase{"ShorterThanAFrame", 0.005f, 0, 3, {kFrame, kFrame, kFrame}},
                                           ElapsedCase{"HalfASecond", 0.5f, 0, 60, {0.5f, 0.5f}},
                                           ElapsedCase{"DelayThenInterval", 0.5f, 0.25f, 45, {0.25f, 0.5f}},
                                           ElapsedCase{
                                               "OddInterval", 0.04f, 0, 9, {3 * kFrame, 2 * kFrame, 3 * kFrame}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SchedulerTest, ATimerShorterThanAFrameIsCalledOnceAFrameForTheWholeTime)
{
    Node* node = Node::create();
    scene->addChild(node);
    int calls = 0;
    double told = 0;
    node->schedule(
        [&](float dt) {
            ++calls;
            told += dt;
        },
        "t", 0.005f);
    // One second holds 200 intervals of 0.005 s, but each frame makes one call that is told the
    // full 1/60 s, so the sum still reaches one second.
    steps(60);
    EXPECT_EQ(calls, 60);
    EXPECT_NEAR(told, 1.0, 1e-4);
}

TEST_F(SchedulerTest, ALateTimerFiresOnceAndKeepsItsPaceAfterwards)
{
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<float> told;
    node->schedule([&](float dt) { told.push_back(dt); }, "t", 1.0f);
    // Goes to the scheduler directly, because a Director step would advance by only one frame. The
    // timer stays on its one-second grid: after 10.5 s the next call is due at 11 s, 30 frames on.
    Director::getInstance()->getScheduler().update(10.5f);  // a long stall, in one update
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NEAR(told[0], 10.5f, 1e-4);
    steps(29);
    EXPECT_EQ(told.size(), 1u);  // no burst of the nine missed calls
    steps(1);
    ASSERT_EQ(told.size(), 2u);  // half a second left of the interval in which it came late
    EXPECT_NEAR(told[1], 0.5f, 1e-4);
    steps(60);
    EXPECT_EQ(told.size(), 3u);
}

TEST_F(SchedulerTest, APausedNodesTimersKeepTheirPlace)
{
    Node* node = Node::create();
    scene->addChild(node);
    int calls = 0;
    node->schedule([&](float) { ++calls; }, "t", 1.0f);
    steps(30);
    node->pause();
    // Longer than the whole interval, so a timer that kept counting while paused would show itself
    // here or too early after the resume.
    steps(100);
    EXPECT_EQ(calls, 0);
    node->resume();
    // 30 frames before the pause and 29 after it make 59, one short of the second.
    steps(29);
    EXPECT_EQ(calls, 0);
    steps(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(SchedulerTest, ATimerMayUnscheduleItselfAndOthers)
{
    Node* node = Node::create();
    scene->addChild(node);
    int own = 0, other = 0;
    node->schedule([&](float) { ++other; }, "other");
    node->schedule(
        [&](float) {
            ++own;
            node->unschedule("own");
            // Still reads this lambda's capture after its own timer was unscheduled, so the
            // scheduler must keep a callback alive until it returns.
            node->unschedule("other");
        },
        "own");
    steps(3);
    EXPECT_EQ(own, 1);
    EXPECT_EQ(other, 1);  // ran before "own" in the first frame
}

TEST_F(SchedulerTest, ATimerScheduledDuringAFrameStartsWithTheNext)
{
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<std::string> log;
    node->scheduleOnce(
        [&](float) {
            log.push_back("first");
            // Added while the scheduler is going through its timers. Even with no interval or
            // delay, it must not run in the frame that created it.
            node->schedule([&](float) { log.push_back("second"); }, "second");
        },
        0, "first");
    steps(1);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
    steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SchedulerTest, AnUpdateThatRemovesItsNodeIsSafe)
{
    class SelfRemover : public Node {
    public:
        // Takes the node out of the scene while the scheduler is still in the middle of calling
        // updates.
        void update(float) override { removeFromParent(); }
    };
    auto* node = makeAutoreleased<SelfRemover>();
    scene->addChild(node);
    node->scheduleUpdate();
    // The first frame removes the node; the other two would reach its update again if the entry
    // had stayed behind.
    steps(3);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(Director::getInstance()->getScheduler().updateCount(), 0u);
}

}  // namespace

// A node with its update, a timer "tick" for ever and a timer "once" that ends after its first call;
// whatever was taken off it, the rest keeps running, and the node's clean-up takes all that is left.
TEST_F(SchedulerTest, WhatANodeStillHasScheduledRunsUntilTheNodeIsLetGo)
{
    // The two flags say what the frame after the change must log. A false `ticks` can also mean
    // that "tick" still runs but with a callback that logs nothing.
    struct Case {
        const char* what;
        std::function<void(UpdateLogger*)> change;  // after the first frame, once "once" has ended
        bool updates;
        bool ticks;
    };
    const Case cases[] = {
        {"nothing taken", [](UpdateLogger*) {}, true, true},
        {"its update taken", [](UpdateLogger* n) { n->unscheduleUpdate(); }, false, true},
        {"its timers taken", [](UpdateLogger* n) { n->unscheduleAllCallbacks(); }, true, false},
        {"the ended timer taken again", [](UpdateLogger* n) { n->unschedule("once"); }, true, true},
        {"its update taken and given back",
         [](UpdateLogger* n) {
             n->unscheduleUpdate();
             n->scheduleUpdate();
         },
         true, true},
        {"its ticking replaced", [](UpdateLogger* n) { n->schedule([](float) {}, "tick"); }, true, false},
    };
    Scheduler& scheduler = Director::getInstance()->getScheduler();
    // All cases share one scene and scheduler, so each must leave both counts at zero for the next
    // case's checks to hold.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> log;
        auto* node = UpdateLogger::create(&log, "update");
        scene->addChild(node);
        node->scheduleUpdate();
        node->schedule([&](float) { log.push_back("tick"); }, "tick");
        node->scheduleOnce(
            [&log, node](float) {
                log.push_back("once");
                node->unschedule("once");  // tidying up after itself is no second removal
            },
            0, "once");
        steps(1);
        EXPECT_EQ(log, (std::vector<std::string>{"update", "tick", "once"}));
        c.change(node);
        // Drops the first frame's entries, so the comparison below sees only what ran after the
        // change.
        log.clear();
        steps(1);
        std::vector<std::string> expected;
        if (c.updates) expected.push_back("update");
        if (c.ticks) expected.push_back("tick");
        EXPECT_EQ(log, expected);
        RefPtr<UpdateLogger> kept(node);  // let go by the scene only: the node's own clean-up must do it
        node->removeFromParent();
        EXPECT_EQ(scheduler.updateCount(), 0u);
        EXPECT_EQ(scheduler.timerCount(), 0u);
    }
}
