// Single timed and instant actions: what they do to their node, and on which frame.
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/support/StageFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

using namespace platform;

namespace {

using ActionsBasicTest = testsupport::StageFixture;

// A frame is 1/60 second, so a one-second move takes 60 steps. The start and target are values
// that floats cannot hold exactly, which makes the exact end below a real demand.
TEST_F(ActionsBasicTest, OneSecondMoveToIsSteppedFromTheFirstFrameAndEndsExactlyOnFrame60)
{
    const Vec2 start(0.1f, 0.7f);
    const Vec2 target(33.3f, -12.9f);
    node->setPosition(start);
    node->runAction(MoveTo::create(1, target));

    stepFrames(1);
    // The first frame already counts as a full step: x goes from 0.1 to 0.1 + 33.2 / 60, about
    // 0.653. An action that used its first frame just to start would still be at 0.1.
    EXPECT_NEAR(node->getPositionX(), start.x + (target.x - start.x) / 60, 1e-4);
    stepFrames(58);
    // After 1 + 58 = 59 frames the move is still short of its target and still running.
    EXPECT_NE(node->getPosition(), target);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    stepFrames(1);
    // Compared without tolerance: adding the difference to the start can miss the target by a
    // rounding error, so the last step has to give the target itself.
    EXPECT_EQ(node->getPosition().x, target.x);
    EXPECT_EQ(node->getPosition().y, target.y);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // A finished action leaves the node alone in later frames.
    stepFrames(5);
    EXPECT_EQ(node->getPosition(), target);
}

// Each action starts from a state the node is given first and must sit exactly on its end value in
// the frame its duration gives, not one frame earlier, and be gone from the node then.
struct EndCase {
    std::string name;
    std::function<void(Node*)> prepare;
    // A function and not an action, so that the action is made when its case runs and belongs to
    // that case's node.
    std::function<Action*()> make;
    // The duration times 60: 0.3 seconds are 18 frames. A negative duration ends in the first
    // frame.
    int frames;
    std::function<bool(Node*)> atEnd;
};

// The "By" actions count from the prepared state: a scale of 3 by 0.5 and 2 ends at 1.5 and 6, and
// a rotation of 30 by -390 ends at -360 without being brought into one turn. RotateTo from 350 has
// to end on 10 and not on 370, the same direction.
std::vector<EndCase> endCases()
{
    return {
        {"MoveBy", [](Node* n) { n->setPosition(5, 5); }, [] { return MoveBy::create(0.5f, Vec2(10, -20)); }, 30,
         [](Node* n) { return n->getPosition() == Vec2(15, -15); }},
        {"ScaleTo", [](Node* n) { n->setScale(0.1f); }, [] { return ScaleTo::create(0.1f, 1); }, 6,
         [](Node* n) { return n->getScaleX() == 1 && n->getScaleY() == 1; }},
        {"ScaleToXY", [](Node*) {}, [] { return ScaleTo::create(0.25f, 2, 0.5f); }, 15,
         [](Node* n) { return n->getScaleX() == 2 && n->getScaleY() == 0.5f; }},
        {"ScaleBy", [](Node* n) { n->setScale(3); }, [] { return ScaleBy::create(0.5f, 0.5f, 2); }, 30,
         [](Node* n) { return n->getScaleX() == 1.5f && n->getScaleY() == 6; }},
        {"RotateBy", [](Node* n) { n->setRotation(30); }, [] { return RotateBy::create(1, -390); }, 60,
         [](Node* n) { return n->getRotation() == -360; }},
        {"RotateTo", [](Node* n) { n->setRotation(350); }, [] { return RotateTo::create(0.1f, 10); }, 6,
         [](Node* n) { return n->getRotation() == 10; }},
        {"FadeTo", [](Node*) {}, [] { return FadeTo::create(0.5f, 50); }, 30,
         [](Node* n) { return n->getOpacity() == 50; }},
        {"FadeIn", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(0.3f); }, 18,
         [](Node* n) { return n->getOpacity() == 255; }},
        {"FadeOut", [](Node*) {}, [] { return FadeOut::create(2); }, 120, [](Node* n) { return n->getOpacity() == 0; }},
        {"TintTo", [](Node*) {}, [] { return TintTo::create(0.5f, 255, 0, 128); }, 30,
         [](Node* n) {
             return n->getColor() == Color3B{255, 0, 128};
         }},
        {"JumpBy", [](Node* n) { n->setPosition(1, 2); }, [] { return JumpBy::create(0.5f, Vec2(30, 0), 40, 3); }, 30,
         [](Node* n) { return n->getPosition() == Vec2(31, 2); }},
        {"JumpTo", [](Node* n) { n->setPosition(1, 2); }, [] { return JumpTo::create(1, Vec2(-7.3f, 9.1f), 40, 2); },
         60, [](Node* n) { return n->getPosition() == Vec2(-7.3f, 9.1f); }},
        {"DelayTime", [](Node*) {}, [] { return DelayTime::create(0.25f); }, 15, [](Node*) { return true; }},
        // A 0.05 s part is exactly three frames, the step of the game's screen shake.
        {"ShortMoveTo", [](Node*) {}, [] { return MoveTo::create(0.05f, Vec2(8, 0)); }, 3,
         [](Node* n) { return n->getPosition() == Vec2(8, 0); }},
        {"NegativeDurationActsOnTheFirstFrame", [](Node*) {}, [] { return MoveTo::create(-1, Vec2(4, 4)); }, 1,
         [](Node* n) { return n->getPosition() == Vec2(4, 4); }},
    };
}

TEST_F(ActionsBasicTest, EveryTimedActionEndsExactlyOnItsValueInTheFrameItsDurationGives)
{
    for (const EndCase& c : endCases()) {
        SCOPED_TRACE(c.name);
        // A new node for each case, so the state left by one action cannot help the next to its
        // end value.
        Node* subject = Node::create();
        scene->addChild(subject);
        c.prepare(subject);
        subject->runAction(c.make());
        // Stops one frame short of the end. For a one-frame action this steps no frame at all, and
        // the action must still count as running.
        stepFrames(c.frames - 1);
        EXPECT_EQ(subject->getNumberOfRunningActions(), 1u);
        // The delay changes nothing, so its end check holds from the start and could not fail
        // here. A one-frame action has no earlier frame to look at.
        if (c.name != "DelayTime" && c.frames > 1) {
            EXPECT_FALSE(c.atEnd(subject));
        }
        stepFrames(1);
        EXPECT_EQ(subject->getNumberOfRunningActions(), 0u);
        EXPECT_TRUE(c.atEnd(subject));
        subject->removeFromParent();
    }
}

TEST_F(ActionsBasicTest, RotateToTurnsTheShorterWayAndEndsOnTheAngleAskedFor)
{
    struct Case {
        float from, to;
        float halfway;  // the rotation half-way through, up to whole turns
    };
    // The halfway values show the way taken. From -170 to 170 it is 20 degrees back through -180,
    // the same direction as 180. 720 to 45 turns forward by 45, and 100 to -640 back by 20, since
    // -640 is the direction of 80. At exactly half a turn, to 180 or -180, the way is forward in
    // both cases.
    const Case cases[] = {
        {0, 90, 45},      {90, 0, 45},  {350, 10, 0},  {10, 350, 0}, {-170, 170, 180},
        {720, 45, 22.5f}, {0, 180, 90}, {0, -180, 90}, {45, 45, 45}, {100, -640, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        node->setRotation(c.from);
        node->runAction(RotateTo::create(1, c.to));
        stepFrames(30);
        // Takes whole turns out of the difference: 742.5 against 22.5 leaves 0. The next two lines
        // bring the rest to between -180 and 180, so a value just under 360 counts as just under
        // 0.
        float halfway = std::fmod(node->getRotation() - c.halfway, 360.0f);
        if (halfway < -180) halfway += 360;
        if (halfway > 180) halfway -= 360;
        EXPECT_NEAR(halfway, 0, 1e-3);
        stepFrames(30);
        // The end is the number asked for, not merely its direction: turning from 720 by 45 gives
        // 765, yet the node must read 45.
        EXPECT_EQ(node->getRotation(), c.to);
    }
}

TEST_F(ActionsBasicTest, JumpsHopAboveTheStraightLineAndLandBetweenHops)
{
    node->setPosition(0, 10);
    // Two hops in 60 frames take 30 frames each, with their tops at frames 15 and 45.
    node->runAction(JumpBy::create(1, Vec2(60, 20), 40, 2));
    stepFrames(15);  // the top of the first hop
    EXPECT_NEAR(node->getPositionX(), 15, 1e-3);
    // The start, a quarter of the rise of 20, and the full height of the hop: 10 + 5 + 40 = 55.
    EXPECT_NEAR(node->getPositionY(), 10 + 5 + 40, 1e-3);
    stepFrames(15);  // between the hops, on the line
    EXPECT_NEAR(node->getPositionY(), 10 + 10, 1e-3);
    stepFrames(15);
    EXPECT_NEAR(node->getPositionY(), 10 + 15 + 40, 1e-3);

    Node* flat = Node::create();
    scene->addChild(flat);
    // With no hops the height has no effect and the node stays on its straight line; the count
    // must not be used as a divisor without care for zero.
    flat->runAction(JumpBy::create(1, Vec2(60, 0), 40, 0));
    stepFrames(30);
    EXPECT_NEAR(flat->getPositionY(), 0, 1e-6);
}

TEST_F(ActionsBasicTest, FadesAndTintsPassThroughTheMiddleOnTheWay)
{
    node->runAction(FadeOut::create(1));
    node->runAction(TintTo::create(1, Color3B{0, 100, 255}));
    stepFrames(30);
    EXPECT_NEAR(node->getOpacity(), 128, 1);
    EXPECT_NEAR(node->getColor().r, 128, 1);
    EXPECT_NEAR(node->getColor().g, 178, 1);
    EXPECT_EQ(node->getColor().b, 255);
}

// Running an instant action just hands it to the node; it acts with the next frame, like the first
// step of a timed one. Code that runs one must not count on its effect in the same call.
TEST_F(ActionsBasicTest, InstantActionsActOnTheFirstFrameNotWhenRun)
{
    struct Case {
        std::string name;
        std::function<void(Node*)> prepare;
        std::function<Action*()> make;
        std::function<bool(Node*)> acted;
    };
    // The toggle is tried from both states, as one that just hid or just showed the node would
    // pass a single case.
    const std::vector<Case> cases = {
        {"Show", [](Node* n) { n->setVisible(false); }, [] { return Show::create(); },
         [](Node* n) { return n->isVisible(); }},
        {"Hide", [](Node*) {}, [] { return Hide::create(); }, [](Node* n) { return !n->isVisible(); }},
        {"ToggleHidden", [](Node*) {}, [] { return ToggleVisibility::create(); },
         [](Node* n) { return !n->isVisible(); }},
        {"ToggleShown", [](Node* n) { n->setVisible(false); }, [] { return ToggleVisibility::create(); },
         [](Node* n) { return n->isVisible(); }},
        {"Place", [](Node*) {}, [] { return Place::create(Vec2(12.5f, -3)); },
         [](Node* n) { return n->getPosition() == Vec2(12.5f, -3); }},
        {"RemoveSelf", [](Node*) {}, [] { return RemoveSelf::create(); },
         [](Node* n) { return n->getParent() == nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Holds the node for the checks: after RemoveSelf its parent no longer does.
        RefPtr<Node> subject(Node::create());
        scene->addChild(subject);
        c.prepare(subject);
        subject->runAction(c.make());
        EXPECT_FALSE(c.acted(subject));
        stepFrames(1);
        EXPECT_TRUE(c.acted(subject));
        EXPECT_EQ(subject->getNumberOfRunningActions(), 0u);
        // In the RemoveSelf case the node has no parent by now, and the call must bear that.
        subject->removeFromParent();
    }
}

TEST_F(ActionsBasicTest, CallBacksReceiveTheirNodeAndData)
{
    int plainCalls = 0;
    Node* seenByN = nullptr;
    Node* seenByND = nullptr;
    void* seenData = nullptr;
    // The call-back gets the address as it was given, so the check compares pointers and not the
    // value 7.
    int payload = 7;
    node->runAction(CallFunc::create([&] { ++plainCalls; }));
    node->runAction(CallFuncN::create([&](Node* n) { seenByN = n; }));
    node->runAction(CallFuncND::create(
        [&](Node* n, void* data) {
            seenByND = n;
            seenData = data;
        },
        &payload));
    node->runAction(CallFunc::create(nullptr));  // an empty call-back does nothing
    // More frames than needed, to show that a call-back runs once and not on each frame.
    stepFrames(3);
    EXPECT_EQ(plainCalls, 1);
    EXPECT_EQ(seenByN, node);
    EXPECT_EQ(seenByND, node);
    EXPECT_EQ(seenData, &payload);
}

TEST_F(ActionsBasicTest, RemoveSelfWithCleanupStopsTheNodesOtherActions)
{
    // The stage lets go of the node during the test, so this reference keeps it alive for the
    // checks that follow.
    RefPtr<Node> kept(node);
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    // Half a second is 30 frames, so the node leaves the stage when the one-second move is half
    // done.
    node->runAction(Sequence::create(DelayTime::create(0.5f), RemoveSelf::create()));
    stepFrames(30);
    EXPECT_EQ(node->getParent(), nullptr);
    // The move had 30 frames left, so a count of 0 means the removal dropped it and not that it
    // ran out.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    const Vec2 where = node->getPosition();
    // Time goes on for the stage, but the node must stay where it was taken off.
    stepFrames(10);
    EXPECT_EQ(node->getPosition(), where);
}

TEST_F(ActionsBasicTest, RemoveSelfWithoutCleanupKeepsTheOtherActionsForWhenTheNodeReturns)
{
    RefPtr<Node> kept(node);
    node->runAction(MoveBy::create(1, Vec2(60, 0)));
    // The argument false removes the node without clean-up, so the unfinished move stays with it.
    node->runAction(Sequence::create(DelayTime::create(0.5f), RemoveSelf::create(false)));
    stepFrames(30);
    ASSERT_EQ(node->getParent(), nullptr);
    // The sequence has ended with its last part; the one action left is the move.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    const float where = node->getPositionX();
    stepFrames(10);
    EXPECT_EQ(node->getPositionX(), where);  // off stage, so paused

    scene->addChild(node);
    // The 30 frames before the removal and these 30 make up the move's full second. The 10 frames
    // off stage are not counted, or the move would have ended sooner.
    stepFrames(30);
    EXPECT_EQ(node->getPositionX(), 60);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// An original and its clone run side by side on two nodes. State shared between them, such as a
// stored start or the time passed, would make one of them end wrongly. The wrapping actions are in
// the list because their inner actions have to be copied too.
TEST_F(ActionsBasicTest, ClonesAreFreshCopiesThatRunOnTheirOwn)
{
    struct Case {
        std::string name;
        std::function<FiniteTimeAction*()> make;
    };
    const std::vector<Case> cases = {
        {"MoveTo", [] { return MoveTo::create(0.5f, Vec2(10, 20)); }},
        {"MoveBy", [] { return MoveBy::create(0.5f, Vec2(10, 20)); }},
        {"JumpTo", [] { return JumpTo::create(0.5f, Vec2(10, 20), 5, 2); }},
        {"JumpBy", [] { return JumpBy::create(0.5f, Vec2(10, 20), 5, 2); }},
        {"ScaleTo", [] { return ScaleTo::create(0.5f, 2, 3); }},
        {"ScaleBy", [] { return ScaleBy::create(0.5f, 2, 3); }},
        {"RotateTo", [] { return RotateTo::create(0.5f, 270); }},
        {"RotateBy", [] { return RotateBy::create(0.5f, 100); }},
        {"FadeTo", [] { return FadeTo::create(0.5f, 9); }},
        {"FadeIn", [] { return FadeIn::create(0.5f); }},
        {"FadeOut", [] { return FadeOut::create(0.5f); }},
        {"TintTo", [] { return TintTo::create(0.5f, 1, 2, 3); }},
        {"Place", [] { return Place::create(Vec2(3, 4)); }},
        {"Hide", [] { return Hide::create(); }},
        {"Sequence",
         [] { return Sequence::create(MoveBy::create(0.25f, Vec2(5, 0)), MoveBy::create(0.25f, Vec2(0, 5))); }},
        {"Spawn", [] { return Spawn::create(MoveBy::create(0.5f, Vec2(5, 0)), ScaleTo::create(0.25f, 2)); }},
        {"Repeat", [] { return Repeat::create(RotateBy::create(0.1f, 10), 5); }},
        {"Ease", [] { return EaseBounceOut::create(MoveBy::create(0.5f, Vec2(5, 0))); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FiniteTimeAction* original = c.make();
        Action* copy = original->clone();
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, original);
        // Compares the types of the objects and not of the pointers, so a clone that came back as
        // a base class, say a plain move for an ease, would be found.
        EXPECT_EQ(typeid(*copy), typeid(*original));
        Node* a = Node::create();
        Node* b = Node::create();
        scene->addChild(a);
        scene->addChild(b);
        b->setPosition(100, 100);  // a different start, so shared state would show
        a->runAction(original);
        b->runAction(copy);
        // Enough for the longest case: half a second is 30 frames, and so are five turns of 0.1
        // seconds in the Repeat case.
        stepFrames(30);
        EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
        // The same action from its own start: the same change, or the same absolute end.
        const bool absolute = c.name == "MoveTo" || c.name == "JumpTo" || c.name == "Place";
        // MoveBy takes a from 0,0 to 10,20 and b from 100,100 to 110,120, so the ends differ by
        // the starts. MoveTo takes both to 10,20. Actions that do not move the node leave that
        // same difference of 100,100.
        const Vec2 bEnd = absolute ? a->getPosition() : a->getPosition() + Vec2(100, 100);
        EXPECT_EQ(b->getPosition(), bEnd);
        // The two nodes differ in position alone at the start, so the other properties have to end
        // equal.
        EXPECT_EQ(b->getScaleX(), a->getScaleX());
        EXPECT_EQ(b->getScaleY(), a->getScaleY());
        EXPECT_EQ(b->getRotation(), a->getRotation());
        EXPECT_EQ(b->getOpacity(), a->getOpacity());
        EXPECT_EQ(b->getColor(), a->getColor());
        EXPECT_EQ(b->isVisible(), a->isVisible());
    }
}

}  // namespace
