// Sequences, spawns and repeats: parts that follow or accompany each other on one frame clock.
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/support/StageFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Extends the shared stage fixture with a record of frame numbers, so a test can state exactly
// when a call-back fired. Googletest builds a new fixture object for each test, so calledOn starts
// empty every time.
class ActionsCompositeTest : public testsupport::StageFixture {
protected:
    // A call-back that notes the frame it is called on.
    CallFunc* noteFrame()
    {
        // The frame is read when the action fires, not when it is created. The lambda holds this,
        // so it must not outlive the fixture.
        return CallFunc::create([this] { calledOn.push_back(frame()); });
    }

    // Entries stay in call order and are not merged: two call-backs in one frame leave that
    // frame's number twice.
    std::vector<std::uint64_t> calledOn;
};

TEST_F(ActionsCompositeTest, DelayThenCallBackCallsOnFrame60)
{
    // The clock runs at 60 frames a second, so a delay of 1 s is over on frame 60. Stepping on to
    // 120 would expose a second call.
    node->runAction(Sequence::create(DelayTime::create(1), noteFrame()));
    stepFrames(120);
    EXPECT_EQ(calledOn, std::vector<std::uint64_t>{60});
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsCompositeTest, TwoHalfSecondMovesEndOnFrame60AndTheSecondStartsWhereTheFirstEnded)
{
    // MoveBy is relative, so it has to take its start when its turn comes. Starting from where the
    // node stood at runAction, it would end at (0, 40) instead of (30, 40).
    node->runAction(Sequence::create(MoveTo::create(0.5f, Vec2(30, 0)), MoveBy::create(0.5f, Vec2(0, 40))));
    stepFrames(30);
    EXPECT_EQ(node->getPosition(), Vec2(30, 0));
    stepFrames(15);
    EXPECT_EQ(node->getPositionX(), 30);
    // Frame 45 is 15 of 30 frames into the second move: 40 · 15/30 = 20.
    EXPECT_NEAR(node->getPositionY(), 20, 1e-3);
    // 30 + 15 + 14 = 59, one frame before the end, so the sequence must still be counted as
    // running.
    stepFrames(14);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    stepFrames(1);
    EXPECT_EQ(node->getPosition(), Vec2(30, 40));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsCompositeTest, InstantActionsInASequenceActInTheFrameTheirTimeIsReached)
{
    // Set from inside the sequence, because a check after the frame could not tell whether Hide
    // acted before the call-back or after it.
    bool hiddenWhenCalled = false;
    node->runAction(Sequence::create(noteFrame(), MoveTo::create(0.5f, Vec2(10, 0)), Hide::create(),
                                     CallFunc::create([&] { hiddenWhenCalled = !node->isVisible(); }), noteFrame()));
    // The half-second move ends on frame 30, and the three instants behind it must all act within
    // that same frame. Frame 29 is the last one with the node still visible.
    stepFrames(29);
    EXPECT_TRUE(node->isVisible());
    stepFrames(1);
    EXPECT_FALSE(node->isVisible());
    EXPECT_TRUE(hiddenWhenCalled);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(calledOn, (std::vector<std::uint64_t>{1, 30}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsCompositeTest, ZeroLengthActionsInASequenceAllActOnTheFirstFrame)
{
    // Nothing here takes time, so one step must run through all four parts. Place is last, and
    // ending on (1, 2) rather than (5, 5) shows that the order was kept.
    node->runAction(
        Sequence::create(MoveTo::create(0, Vec2(5, 5)), DelayTime::create(0), noteFrame(), Place::create(Vec2(1, 2))));
    stepFrames(1);
    EXPECT_EQ(calledOn, std::vector<std::uint64_t>{1});
    EXPECT_EQ(node->getPosition(), Vec2(1, 2));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsCompositeTest, TimeLeftOverByOneActionCarriesIntoTheNext)
{
    // 0.025 s is a frame and a half: the move takes the half frame the delay left over.
    node->runAction(Sequence::create(DelayTime::create(0.025f), MoveBy::create(0.025f, Vec2(90, 0))));
    stepFrames(2);
    // Two frames are 0.0333 s, which is 0.0083 s past the delay. That is a third of the 0.025 s
    // move: 90 / 3 = 30.
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    stepFrames(1);
    EXPECT_EQ(node->getPositionX(), 90);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);

    // Four 0.26 s parts are 62.4 frames: frame 63, where parts rounded up to whole frames would end on 64.
    std::vector<FiniteTimeAction*> parts;
    // Each part lasts 15.6 frames, so the ends fall at 15.6, 31.2, 46.8 and 62.4 and are noticed
    // on frames 16, 32, 47 and 63.
    for (int i = 0; i < 4; ++i) parts.push_back(Sequence::create(DelayTime::create(0.26f), noteFrame()));
    node->runAction(Sequence::create(parts));
    stepFrames(70);
    // The 3 is the number of frames already stepped for the first half of the test.
    EXPECT_EQ(calledOn, (std::vector<std::uint64_t>{3 + 16, 3 + 32, 3 + 47, 3 + 63}));
}

TEST_F(ActionsCompositeTest, VectorFormsAndMissingActionsBuildTheSameSequence)
{
    Vector<FiniteTimeAction> parts;
    parts.pushBack(MoveBy::create(0.25f, Vec2(10, 0)));
    parts.pushBack(MoveBy::create(0.25f, Vec2(0, 10)));
    Sequence* fromVector = Sequence::create(parts);
    // 0.25 and 0.5 are exact in binary floating point, so the sum can be compared for equality.
    EXPECT_EQ(fromVector->getDuration(), 0.5f);
    node->runAction(fromVector);

    // Capturing starts after the first sequence is built, so the single line expected below
    // belongs to the null entry.
    LogCapture log;
    Node* other = Node::create();
    scene->addChild(other);
    // A null entry is dropped with a warning and the parts around it close up, leaving two parts
    // and the same path as the sequence without a hole.
    Sequence* withHole = Sequence::create(std::vector<FiniteTimeAction*>{MoveBy::create(0.25f, Vec2(10, 0)), nullptr,
                                                                         MoveBy::create(0.25f, Vec2(0, 10))});
    ASSERT_NE(withHole, nullptr);
    EXPECT_EQ(withHole->getActionCount(), 2u);
    EXPECT_EQ(log.lineCount(), 1);
    other->runAction(withHole);
    stepFrames(30);
    EXPECT_EQ(node->getPosition(), Vec2(10, 10));
    EXPECT_EQ(other->getPosition(), Vec2(10, 10));

    // An empty list still yields an object, of length 0, and not null as a missing action does for
    // Repeat.
    EXPECT_EQ(Sequence::create(std::vector<FiniteTimeAction*>{})->getDuration(), 0);
}

TEST_F(ActionsCompositeTest, SpawnRunsItsActionsTogetherForAsLongAsTheLongest)
{
    Spawn* spawn = Spawn::create(MoveTo::create(0.5f, Vec2(20, 0)), FadeOut::create(1), noteFrame());
    EXPECT_EQ(spawn->getDuration(), 1);
    node->runAction(spawn);
    stepFrames(1);
    EXPECT_EQ(calledOn, std::vector<std::uint64_t>{1});
    stepFrames(29);
    EXPECT_EQ(node->getPosition(), Vec2(20, 0));
    // Half-way through the fade 255 · 0.5 = 127.5 is left; the tolerance of 1 accepts rounding
    // either way.
    EXPECT_NEAR(node->getOpacity(), 128, 1);
    stepFrames(29);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // On frame 59 a sixtieth of the opacity is left, about 4 of 255, so it must not be 0 yet.
    EXPECT_GT(node->getOpacity(), 0);
    stepFrames(1);
    EXPECT_EQ(node->getOpacity(), 0);
    // The move was over 30 frames earlier; the spawn running on for the fade must not shift the
    // node.
    EXPECT_EQ(node->getPosition(), Vec2(20, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsCompositeTest, RepeatOfAHalfSecondActionEndsOnFrame30TimesN)
{
    for (unsigned times : {1u, 2u, 3u, 5u}) {
        SCOPED_TRACE(times);
        Node* subject = Node::create();
        scene->addChild(subject);
        subject->runAction(Repeat::create(MoveBy::create(0.5f, Vec2(10, 0)), times));
        // Counts are relative to each pass, since the frame clock runs on from one value of times
        // to the next.
        const int frames = 30 * static_cast<int>(times);
        stepFrames(frames - 1);
        EXPECT_EQ(subject->getNumberOfRunningActions(), 1u);
        EXPECT_LT(subject->getPositionX(), 10.0f * times);
        stepFrames(1);
        EXPECT_EQ(subject->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(subject->getPositionX(), 10.0f * times);  // each round starts where the last ended
        subject->removeFromParent();
    }
}

TEST_F(ActionsCompositeTest, RepeatRoundsCarryTheirLeftoverTime)
{
    // The same 15.6-frame rounds as the chained parts above, now from a single Repeat. Rounds
    // restarted on whole frames would call on 16, 32, 48 and 64.
    node->runAction(Repeat::create(Sequence::create(DelayTime::create(0.26f), noteFrame()), 4));
    stepFrames(70);
    EXPECT_EQ(calledOn, (std::vector<std::uint64_t>{16, 32, 47, 63}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsCompositeTest, RepeatOfAnInstantActsEveryRoundOnTheFirstFrameAndZeroRoundsDoNothing)
{
    node->runAction(Repeat::create(noteFrame(), 3));
    // Zero rounds must not run the inner action even once. A single round would call on frame 30,
    // which the 40 steps would reach.
    node->runAction(Repeat::create(Sequence::create(DelayTime::create(0.5f), noteFrame()), 0));
    stepFrames(40);
    EXPECT_EQ(calledOn, (std::vector<std::uint64_t>{1, 1, 1}));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsCompositeTest, RepeatForeverNeverEndsAndKeepsItsPhase)
{
    // 0.04 s is 2.4 frames: rounds that restarted on a frame boundary would fall behind.
    node->runAction(RepeatForever::create(RotateBy::create(0.04f, 360)));
    stepFrames(60);
    // 360 degrees per 0.04 s is 9000 a second, and the angle is not wrapped at 360. Rounds
    // stretched to 3 whole frames would manage just 20 in this second, or 7200 degrees.
    EXPECT_NEAR(node->getRotation(), 9000, 0.5);
    stepFrames(600);
    // 660 frames are 11 s, or 275 rounds; the wider tolerance leaves room for rounding that adds
    // up over them.
    EXPECT_NEAR(node->getRotation(), 99000, 5);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    Node* ticker = Node::create();
    scene->addChild(ticker);
    const std::uint64_t start = frame();
    ticker->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.26f), noteFrame())));
    stepFrames(600);
    // An assertion that stops the test, because the loop below goes by this size. 600 / 15.6 is
    // 38.46, so the 39th round is still under way.
    ASSERT_EQ(calledOn.size(), 38u);  // 600 frames / 15.6 frames a round
    // Round 1 ends at 15.6 and is seen on frame 16. Round 5 ends at exactly 78; the 1e-6 taken off
    // before rounding up keeps a product a hair above 78 from becoming 79.
    for (std::size_t k = 0; k < calledOn.size(); ++k) {
        // Round k+1 ends 15.6·(k+1) frames in, so it is noticed on the next whole frame.
        const auto expected = start + static_cast<std::uint64_t>(std::ceil(15.6 * double(k + 1) - 1e-6));
        EXPECT_EQ(calledOn[k], expected) << "round " << k + 1;
    }
    EXPECT_EQ(ticker->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsCompositeTest, NestedSequencesSpawnsAndRepeatsShareOneClock)
{
    // Timeline: the spawn fills frames 1 to 30, the inner delay runs to 45, the inner move to 60,
    // and the call-back fires there.
    node->runAction(Sequence::create(
        Spawn::create(MoveBy::create(0.5f, Vec2(100, 0)), Repeat::create(RotateBy::create(0.25f, 90), 2)),
        Sequence::create(DelayTime::create(0.25f), MoveBy::create(0.25f, Vec2(0, 50))), noteFrame()));
    stepFrames(15);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    // The first quarter-second round has just ended, so the angle is a full 90 while the move
    // beside it is half-way.
    EXPECT_EQ(node->getRotation(), 90);
    stepFrames(15);
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
    EXPECT_EQ(node->getRotation(), 180);
    stepFrames(15);
    // Frame 45 is where the inner delay ends; the upward move has had no time yet, so y is still
    // 0.
    EXPECT_EQ(node->getPosition(), Vec2(100, 0));
    stepFrames(14);
    EXPECT_TRUE(calledOn.empty());
    stepFrames(1);
    EXPECT_EQ(node->getPosition(), Vec2(100, 50));
    EXPECT_EQ(calledOn, std::vector<std::uint64_t>{60});
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsCompositeTest, AShakeOfFiveRoundsOfTwentyMovesLastsExactlyFiveSeconds)
{
    const float d = 6;
    std::vector<FiniteTimeAction*> moves;
    // Four times five moves of 0.05 s make 20 moves, or 1 s a round. Each move takes 3 frames.
    for (int i = 0; i < 4; ++i)
        for (Vec2 to : {Vec2(d, 0), Vec2(-d, 0), Vec2(0, d), Vec2(0, -d), Vec2(0, 0)})
            moves.push_back(MoveTo::create(0.05f, to));
    node->runAction(Repeat::create(Sequence::create(moves), 5));

    const Vec2 expected[] = {Vec2(d, 0), Vec2(-d, 0), Vec2(0, d), Vec2(0, -d), Vec2(0, 0)};
    for (int part = 0; part < 100; ++part) {
        stepFrames(3);
        // Every third frame must land exactly on a target. Rounding error carried along 100 parts
        // would show here as a part that ends one frame late.
        ASSERT_EQ(node->getPosition(), expected[part % 5]) << "after part " << part + 1;
        ASSERT_EQ(node->getNumberOfRunningActions(), part < 99 ? 1u : 0u) << "after part " << part + 1;
    }
    EXPECT_EQ(frame(), 300u);
}

TEST_F(ActionsCompositeTest, MissingActionsAreRefusedWithAWarning)
{
    LogCapture log;
    // With nothing to repeat there is no action to return, so both repeats give null. Spawn below
    // drops the null and keeps the rest. Each of the three logs one line.
    EXPECT_EQ(Repeat::create(nullptr, 3), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    Spawn* spawn = Spawn::create(std::vector<FiniteTimeAction*>{nullptr, DelayTime::create(0.5f)});
    ASSERT_NE(spawn, nullptr);
    EXPECT_EQ(spawn->getDuration(), 0.5f);
    EXPECT_EQ(log.lineCount(), 3);
}

}  // namespace
