// Eased actions: the curves, and what they do to the actions they reshape.
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/support/StageFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace platform;

namespace {

using ActionsEaseTest = testsupport::StageFixture;

// One curve with the check it needs. make wraps any interval action, so one test can sample the
// bare curve and another can run it on a move. swingsPastTheEnd says whether the curve must exceed
// 1 or must stay at or below it.
struct EaseCase {
    std::string name;
    std::function<ActionEase*(ActionInterval*)> make;
    bool swingsPastTheEnd;
};

std::vector<EaseCase> easeCases()
{
    // The periods 0.1 and 0.9 lie on either side of the default, so fast and slow swings are both
    // covered.
    return {
        {"BackOut", [](ActionInterval* a) { return EaseBackOut::create(a); }, true},
        {"ElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); }, true},
        {"ElasticOutShortPeriod", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.1f); }, true},
        {"ElasticOutLongPeriod", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.9f); }, true},
        {"BounceOut", [](ActionInterval* a) { return EaseBounceOut::create(a); }, false},
    };
}

TEST_F(ActionsEaseTest, EveryCurveStartsAtZeroAndEndsAtOne)
{
    for (const EaseCase& c : easeCases()) {
        SCOPED_TRACE(c.name);
        ActionEase* ease = c.make(DelayTime::create(1));
        // Both ends are compared exactly: any error at 1 would leave an eased action beside its
        // target.
        EXPECT_EQ(ease->ease(0), 0);
        EXPECT_EQ(ease->ease(1), 1);
        float highest = 0;
        // Samples 999 points strictly between the ends to find the highest one.
        for (int i = 1; i < 1000; ++i) highest = std::max(highest, ease->ease(i / 1000.0f));
        if (c.swingsPastTheEnd) {
            EXPECT_GT(highest, 1.01f);
        } else {
            EXPECT_LE(highest, 1.0f);
        }
    }
}

TEST_F(ActionsEaseTest, CurvesFollowTheirShapes)
{
    struct Point {
        std::string name;
        std::function<float(float)> curve;
        float progress, value;
    };
    ActionEase* back = EaseBackOut::create(DelayTime::create(1));
    ActionEase* elastic = EaseElasticOut::create(DelayTime::create(1));
    ActionEase* bounce = EaseBounceOut::create(DelayTime::create(1));
    // The elastic values swing around 1 by 2^(-10t): 2^-1.5 = 0.3536 above it at 0.15 and 2^-3 =
    // 0.125 below it at 0.3. The first stretch of the bounce is 7.5625·t², which gives 0.3025 at
    // 0.2 and reaches 1 at 1/2.75.
    const std::vector<Point> points = {
        {"back, half-way: about 9 % past the end", [&](float t) { return back->ease(t); }, 0.5f, 1.0876975f},
        {"elastic, a quarter swing in: on the end", [&](float t) { return elastic->ease(t); }, 0.075f, 1.0f},
        {"elastic, half a swing in: the first peak", [&](float t) { return elastic->ease(t); }, 0.15f, 1.3535534f},
        {"elastic, a swing later: a dip below", [&](float t) { return elastic->ease(t); }, 0.3f, 0.875f},
        {"bounce, first landing", [&](float t) { return bounce->ease(t); }, 1 / 2.75f, 1.0f},
        {"bounce, top of the first bounce", [&](float t) { return bounce->ease(t); }, 1.5f / 2.75f, 0.75f},
        {"bounce, second landing", [&](float t) { return bounce->ease(t); }, 2 / 2.75f, 1.0f},
        {"bounce, falling", [&](float t) { return bounce->ease(t); }, 0.2f, 0.3025f},
    };
    for (const Point& p : points) EXPECT_NEAR(p.curve(p.progress), p.value, 1e-4) << p.name;
    EXPECT_EQ(EaseElasticOut::create(DelayTime::create(1))->getPeriod(), EaseElasticOut::kDefaultPeriod);
    // A negative period is replaced by the default.
    EXPECT_EQ(EaseElasticOut::create(DelayTime::create(1), -2)->getPeriod(), EaseElasticOut::kDefaultPeriod);
}

TEST_F(ActionsEaseTest, EasedMovesKeepTheirLengthAndEndExactlyOnTheTarget)
{
    for (const EaseCase& c : easeCases()) {
        SCOPED_TRACE(c.name);
        Node* subject = Node::create();
        scene->addChild(subject);
        // Start and target are values a float cannot hold exactly. Adding a rounded distance to
        // the start could miss the target by a bit, and the equality check at the end would
        // notice.
        subject->setPosition(3.3f, 4.4f);
        ActionEase* ease = c.make(MoveTo::create(1, Vec2(-10.7f, 20.9f)));
        EXPECT_EQ(ease->getDuration(), 1);
        subject->runAction(ease);
        float farthest = 0;
        for (int i = 0; i < 59; ++i) {
            stepFrames(1);
            // Only y is watched: it rises from 4.4 to 20.9, so a swing past the end shows as a
            // value above 20.9.
            farthest = std::max(farthest, subject->getPositionY());
        }
        EXPECT_EQ(subject->getNumberOfRunningActions(), 1u);
        if (c.swingsPastTheEnd) {
            EXPECT_GT(farthest, 20.9f);
        }
        // Frame 60: the curve changes the path but not the length, so the eased move ends when the
        // plain one would.
        stepFrames(1);
        EXPECT_EQ(subject->getPosition(), Vec2(-10.7f, 20.9f));
        EXPECT_EQ(subject->getNumberOfRunningActions(), 0u);
        subject->removeFromParent();
    }
}

TEST_F(ActionsEaseTest, AnElasticWobbleOverASequenceOfScalesSettlesExactlyOnItsLastScale)
{
    // 0.999 + 0.99 + 0.999 s is 179.28 frames: done on frame 180.
    node->setScale(0.5f);
    // The curve drives the sequence as a whole, so the wobble passes through parts with different
    // targets. Whatever it did on the way, the last frame must leave exactly the final scale.
    node->runAction(EaseElasticOut::create(
        Sequence::create(ScaleTo::create(0.999f, 1), ScaleTo::create(0.99f, 1.001f), ScaleTo::create(0.999f, 1))));
    stepFrames(179);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    stepFrames(1);
    EXPECT_EQ(node->getScaleX(), 1);
    EXPECT_EQ(node->getScaleY(), 1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsEaseTest, CallBacksInsideASwingingEaseFireOnceEach)
{
    int middle = 0, last = 0;
    // With a period of 0.1 the curve climbs to about 1.71 at t = 0.05 and is back at 0.5 by t =
    // 0.1. The sequence is thus driven past its end and back to its middle, and neither call-back
    // may fire again on a later pass.
    node->runAction(
        EaseElasticOut::create(Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), CallFunc::create([&] { ++middle; }),
                                                MoveBy::create(0.5f, Vec2(10, 0)), CallFunc::create([&] { ++last; })),
                               0.1f));
    stepFrames(60);
    EXPECT_EQ(middle, 1);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(node->getPositionX(), 20);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsEaseTest, EasesCloneWithTheirSettingsAndRefuseAMissingAction)
{
    EaseElasticOut* original = EaseElasticOut::create(RotateBy::create(1, 90), 0.45f);
    EaseElasticOut* copy = original->clone();
    EXPECT_EQ(copy->getPeriod(), 0.45f);
    // The copy needs an inner action of its own; with a shared one, running both would mix their
    // progress.
    EXPECT_NE(copy->getInnerAction(), original->getInnerAction());

    LogCapture log;
    EXPECT_EQ(EaseBackOut::create(nullptr), nullptr);
    EXPECT_EQ(EaseElasticOut::create(nullptr), nullptr);
    EXPECT_EQ(EaseBounceOut::create(nullptr), nullptr);
    // One warning for each of the three refusals; the clone above was made before capturing began.
    EXPECT_EQ(log.lineCount(), 3);
}

}  // namespace
