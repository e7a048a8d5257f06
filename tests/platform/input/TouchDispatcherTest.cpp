// Targeted touches: priority, claiming on begin, swallowing, and handlers leaving mid-touch.
#include "platform/input/InputQueue.h"
#include "platform/input/KeypadDispatcher.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Writes every callback it gets to a log shared with the other handlers of the test, so one vector
// shows the order across handlers. The claims flag fixes the answer to onTouchBegan, and the hooks
// let a test change the dispatcher from inside a delivery.
class LoggingHandler : public TouchHandler {
public:
    LoggingHandler(std::vector<std::string>& log, std::string name, bool claims)
        : log_(log), name_(std::move(name)), claims_(claims)
    {
    }
    bool onTouchBegan(Touch&) override
    {
        log_.push_back(name_ + " began");
        // The hook runs after the entry is logged but before the claim is returned, so whatever it
        // does to the dispatcher happens while this handler is not yet a claimer of the touch.
        if (onBegan) onBegan();
        return claims_;
    }
    void onTouchMoved(Touch& touch) override
    {
        // The cast drops the fraction and keeps the expected text short: a move to {5, 1} logs
        // "moved 5".
        log_.push_back(name_ + " moved " + std::to_string(int(touch.getLocation().x)));
        if (onMoved) onMoved();
    }
    void onTouchEnded(Touch&) override { log_.push_back(name_ + " ended"); }
    void onTouchCancelled(Touch&) override { log_.push_back(name_ + " cancelled"); }

    // Both are empty unless a test sets them, and an empty std::function tests false, so the
    // callbacks skip it.
    std::function<void()> onBegan, onMoved;

private:
    std::vector<std::string>& log_;
    std::string name_;
    bool claims_;
};

class TouchDispatcherTest : public ::testing::Test {
protected:
    // Handlers are locals of the test body and are registered by pointer, so the dispatcher
    // holding them must not carry over into the next test.
    void TearDown() override { Director::reset(); }
    // Looked up on each call and not stored, because the director is reset between tests.
    TouchDispatcher& dispatcher() { return Director::getInstance()->getTouchDispatcher(); }
    std::vector<std::string> log;
};

TEST_F(TouchDispatcherTest, LowerPriorityNumbersAreAskedFirstAndTiesByArrival)
{
    LoggingHandler late(log, "late", false), first(log, "first", false), second(log, "second", false);
    // Registered first but asked last, since 10 is above -5. The other two share -5 and keep their
    // order of registration. None of them claims, so the touch gets to all three.
    dispatcher().addTargetedHandler(&late, 10, false);
    dispatcher().addTargetedHandler(&first, -5, false);
    dispatcher().addTargetedHandler(&second, -5, false);
    dispatcher().touchBegan(0, {1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"first began", "second began", "late began"}));
}

TEST_F(TouchDispatcherTest, OnlyClaimersHearTheRestOfTheTouch)
{
    LoggingHandler claimer(log, "claimer", true), passer(log, "passer", false);
    dispatcher().addTargetedHandler(&claimer, 0, false);
    // The passer is still asked after the claimer has claimed, because the claimer was added with
    // false for swallowing. Having declined, it gets neither the move nor the end.
    dispatcher().addTargetedHandler(&passer, 1, false);
    dispatcher().touchBegan(0, {1, 1});
    dispatcher().touchMoved(0, {5, 1});
    dispatcher().touchEnded(0, {9, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"claimer began", "passer began", "claimer moved 5", "claimer ended"}));
}

TEST_F(TouchDispatcherTest, ASwallowingClaimHidesTheTouchFromLaterHandlers)
{
    LoggingHandler swallower(log, "swallower", true), behind(log, "behind", true), declining(log, "declining", false);
    dispatcher().addTargetedHandler(&declining, -1, true);  // swallows only what it claims
    // The order is -1, 0, 1. The declining handler returns false, so its swallow flag has no
    // effect and the touch goes on to this one, which claims and swallows it. The handler at 1
    // would claim too but is not even asked.
    dispatcher().addTargetedHandler(&swallower, 0, true);
    dispatcher().addTargetedHandler(&behind, 1, false);
    dispatcher().touchBegan(0, {1, 1});
    dispatcher().touchEnded(0, {1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"declining began", "swallower began", "swallower ended"}));
}

TEST_F(TouchDispatcherTest, AHandlerRemovedDuringATouchHearsNothingMore)
{
    LoggingHandler remover(log, "remover", true), victim(log, "victim", true);
    // The removal happens in the middle of the touchBegan delivery, before the victim at priority
    // 1 has had its turn, so not even "victim began" may appear.
    remover.onBegan = [&] { dispatcher().removeHandler(&victim); };
    dispatcher().addTargetedHandler(&remover, 0, false);
    dispatcher().addTargetedHandler(&victim, 1, false);
    dispatcher().touchBegan(0, {1, 1});
    dispatcher().touchEnded(0, {1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"remover began", "remover ended"}));
}

TEST_F(TouchDispatcherTest, CancellingTellsEveryClaimer)
{
    LoggingHandler a(log, "a", true), b(log, "b", true);
    dispatcher().addTargetedHandler(&a, 0, false);
    dispatcher().addTargetedHandler(&b, 0, false);
    dispatcher().touchBegan(0, {1, 1});
    // Drops the two "began" entries, leaving just what the cancel and the late touchEnded produce.
    log.clear();
    dispatcher().cancelAllTouches();
    dispatcher().touchEnded(0, {1, 1});  // already over: nobody hears it
    EXPECT_EQ(log, (std::vector<std::string>{"a cancelled", "b cancelled"}));
}

// Losing the focus in the middle of a delivery: the touch is over for everyone, and nobody is handed
// it afterwards, neither later handlers of the same delivery nor the one that cancelled.
TEST_F(TouchDispatcherTest, CancellingAllTouchesInsideABeganHandlerEndsThatDelivery)
{
    LoggingHandler first(log, "first", true), canceller(log, "canceller", true), later(log, "later", true);
    // At this point only the first handler has claimed, so it alone is told of the cancel. The
    // canceller returns true afterwards, but that late claim must not count: it gets no "moved 5"
    // and no "ended", and the handler at priority 2 is never asked.
    canceller.onBegan = [&] { dispatcher().cancelAllTouches(); };
    dispatcher().addTargetedHandler(&first, 0, false);
    dispatcher().addTargetedHandler(&canceller, 1, false);
    dispatcher().addTargetedHandler(&later, 2, false);
    dispatcher().touchBegan(0, {1, 1});
    dispatcher().touchMoved(0, {5, 1});
    dispatcher().touchEnded(0, {9, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"first began", "canceller began", "first cancelled"}));
    log.clear();
    // Without this the second touch would be cancelled in the same way and could not show that the
    // finger id is usable again.
    canceller.onBegan = nullptr;
    dispatcher().touchBegan(0, {1, 1});  // the same finger id again: a fresh touch for all three
    dispatcher().touchEnded(0, {1, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"first began", "canceller began", "later began", "first ended",
                                             "canceller ended", "later ended"}));
}

TEST_F(TouchDispatcherTest, CancellingAllTouchesInsideAMoveHandlerEndsThatDelivery)
{
    LoggingHandler canceller(log, "canceller", true), later(log, "later", true);
    // Unlike a cancel during the begin, both handlers have claimed by the time of the move, so
    // both are told, the canceller included. The later one gets "cancelled" in place of "moved 5",
    // and the touchEnded that follows finds no touch to end.
    canceller.onMoved = [&] { dispatcher().cancelAllTouches(); };
    dispatcher().addTargetedHandler(&canceller, 0, false);
    dispatcher().addTargetedHandler(&later, 1, false);
    dispatcher().touchBegan(0, {1, 1});
    dispatcher().touchMoved(0, {5, 1});
    dispatcher().touchEnded(0, {9, 1});
    EXPECT_EQ(log, (std::vector<std::string>{"canceller began", "later began", "canceller moved 5",
                                             "canceller cancelled", "later cancelled"}));
}

TEST_F(TouchDispatcherTest, QueuedInputWaitsForTheNextFrame)
{
    Director::getInstance()->runWithScene(Scene::create());
    LoggingHandler handler(log, "h", true);
    dispatcher().addTargetedHandler(&handler, 0, false);
    Director::getInstance()->getInputQueue().tap({3, 3});
    // The tap has only been queued so far. The step below delivers its down and its up within one
    // frame.
    EXPECT_TRUE(log.empty());
    Director::getInstance()->step();
    EXPECT_EQ(log, (std::vector<std::string>{"h began", "h ended"}));
}

// The keypad counterpart of LoggingHandler. Key callbacks return nothing, so there is no claiming,
// and one handler cannot keep a key from the next.
class KeyLogger : public KeypadHandler {
public:
    KeyLogger(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    void keyBackClicked() override
    {
        log_.push_back(name_ + " back");
        if (onBack) onBack();
    }
    void keyMenuClicked() override { log_.push_back(name_ + " menu"); }
    std::function<void()> onBack;

private:
    std::vector<std::string>& log_;
    std::string name_;
};

TEST_F(TouchDispatcherTest, EveryKeyHandlerHearsTheKeyUnlessRemovedBeforeItsTurn)
{
    KeypadDispatcher& keys = Director::getInstance()->getKeypadDispatcher();
    KeyLogger a(log, "a"), b(log, "b"), c(log, "c");
    keys.addHandler(&a);
    keys.addHandler(&b);
    keys.addHandler(&c);
    // The first handler removes the second while BACK is being dispatched. The second must be
    // passed over, and the third must still get its turn although the list changed during the
    // walk.
    a.onBack = [&] { keys.removeHandler(&b); };
    keys.dispatch(Key::BACK);
    // A second key shows that the removal lasts beyond the dispatch in which it was made.
    keys.dispatch(Key::MENU);
    EXPECT_EQ(log, (std::vector<std::string>{"a back", "c back", "a menu", "c menu"}));
}

}  // namespace
