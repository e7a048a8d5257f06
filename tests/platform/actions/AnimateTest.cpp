// Frame animations: frame timing in whole 1/60 s frames, a delay that changes while sprites play
// the shared animation, restoring the first frame, and playing inside sequences and repeats.
#include "platform/actions/Animate.h"
#include "platform/actions/CallFunc.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/Sequence.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/sprites/Animation.h"
#include "platform/sprites/AnimationCache.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/sprites/Texture.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

// Plays small animations through the Director one step at a time and compares what sprites show
// with strings that hold one digit per step. The fixture cuts four frames from one texture, plus a
// fifth that sprites wear before any animation; shown() turns the displayed frame into a digit and
// play() strings the digits together. A step advances the whole scene, so tests that watch two
// sprites step by hand and sample both. The expected strings rest on one rule: a delay of d
// seconds is 60 × d steps, and the step that reaches a boundary already shows the next frame.
class AnimateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Texture* texture = Texture::create("strip", 128, 16);
        for (int i = 0; i < 4; ++i) frames.pushBack(SpriteFrame::create(texture, Rect(16.0f * i, 0, 16, 16)));
        // The rect at x = 96 lies outside the four frames, which end at x = 64, so shown() can
        // tell the original from each of them.
        original = SpriteFrame::create(texture, Rect(96, 0, 16, 16));
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->step();
    }
    void TearDown() override
    {
        // The cache is a singleton, so an animation left in it would still be there for the next
        // test.
        AnimationCache::getInstance()->removeAllAnimations();
        Director::reset();
        AutoreleasePool::shared().drain();  // objects made without a director
    }

    Sprite* addSprite()
    {
        Sprite* sprite = Sprite::createWithSpriteFrame(original);
        scene->addChild(sprite);
        return sprite;
    }
    // The frames are the first frameCount of the fixture's four, so frameCount must stay within 0
    // to 4, and a frame's index in the animation equals the digit shown() gives for it.
    Animation* animation(int frameCount, float delay)
    {
        Vector<SpriteFrame> some;
        for (int i = 0; i < frameCount; ++i) some.pushBack(frames[static_cast<std::size_t>(i)]);
        return Animation::createWithSpriteFrames(some, delay);
    }
    // Which of the animation frames the sprite shows: 0.., 9 for the original frame, -1 for another.
    int shown(const Sprite* sprite) const
    {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (sprite->isFrameDisplayed(frames[i])) return static_cast<int>(i);
        }
        return sprite->isFrameDisplayed(original) ? 9 : -1;
    }
    // The frame shown after each of `count` steps.
    std::string play(const Sprite* sprite, int count)
    {
        std::string seen;
        for (int i = 0; i < count; ++i) {
            Director::getInstance()->step();
            // Works for single digits only: 9 becomes '9', while -1 becomes '/', the character
            // before '0', so an unexpected frame makes the string comparison fail.
            seen += static_cast<char>('0' + shown(sprite));
        }
        return seen;
    }
    std::size_t running(Sprite* sprite) const { return sprite->getNumberOfRunningActions(); }

    Vector<SpriteFrame> frames;
    RefPtr<SpriteFrame> original;
    Scene* scene = nullptr;
};

TEST_F(AnimateTest, EachFrameShowsForItsDelayInWholeFrames)
{
    Sprite* sprite = addSprite();
    sprite->runAction(Animate::create(animation(3, 0.1f)));
    EXPECT_EQ(shown(sprite), 0);  // the first frame shows from the start
    // 0.1 s is 6 frames: frame 0 stays through 5 steps after the start, then 1 and 2 for 6 each.
    EXPECT_EQ(play(sprite, 17), "00000111111222222");
    EXPECT_EQ(running(sprite), 1u);
    EXPECT_EQ(play(sprite, 1), "2");  // ends on step 18 = 0.3 s and keeps the last frame
    EXPECT_EQ(running(sprite), 0u);
}

TEST_F(AnimateTest, DelayUnitsStretchSingleFrames)
{
    Vector<AnimationFrame> timed;
    timed.pushBack(AnimationFrame::create(frames[0], 1));
    timed.pushBack(AnimationFrame::create(frames[1], 2));
    timed.pushBack(AnimationFrame::create(frames[2], 0.5f));
    Animation* stretched = Animation::create(timed, 0.1f);
    EXPECT_FLOAT_EQ(stretched->getTotalDelayUnits(), 3.5f);
    EXPECT_FLOAT_EQ(stretched->getDuration(), 0.35f);
    Sprite* sprite = addSprite();
    sprite->runAction(Animate::create(stretched));
    // At 6 steps a unit the frames take 6, 12 and 3 steps. Frame 1 comes in on step 6 and frame 2
    // on step 18; step 21 ends the action with frame 2 still showing, hence four 2s.
    EXPECT_EQ(play(sprite, 21), "000001111111111112222");
    EXPECT_EQ(running(sprite), 0u);
}

TEST_F(AnimateTest, EveryWayOfSettingFramesKeepsTheirUnitsSummed)
{
    Vector<AnimationFrame> timed;
    timed.pushBack(AnimationFrame::create(frames[0], 2));
    timed.pushBack(AnimationFrame::create(frames[1], 0.5f));
    // Each case builds an animation in its own way from the same two lists: timed holds 2 + 0.5
    // units, and the four plain frames count one unit each. Adding a plain frame to the timed ones
    // therefore gives 3.5, and replacing plain frames with timed ones must give 2.5, not 6.5.
    struct Case {
        const char* how;
        Animation* (*build)(const Vector<AnimationFrame>& timed, const Vector<SpriteFrame>& plain);
        float units;
    };
    const Case cases[] = {
        {"timed frames", [](const auto& t, const auto&) { return Animation::create(t, 0.1f); }, 2.5f},
        {"plain frames", [](const auto&, const auto& p) { return Animation::createWithSpriteFrames(p, 0.1f); }, 4},
        {"a frame added to timed ones",
         [](const auto& t, const auto& p) {
             Animation* a = Animation::create(t, 0.1f);
             a->addSpriteFrame(p[2]);
             return a;
         },
         3.5f},
        {"frames set over others",
         [](const auto& t, const auto& p) {
             Animation* a = Animation::createWithSpriteFrames(p, 0.1f);
             a->setFrames(t);
             return a;
         },
         2.5f},
        {"a copy", [](const auto& t, const auto&) { return Animation::create(t, 0.1f)->clone(); }, 2.5f},
        {"frames added one by one",
         [](const auto&, const auto& p) {
             Animation* a = Animation::create();
             for (SpriteFrame* f : p) a->addSpriteFrame(f);
             return a;
         },
         4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        Animation* built = c.build(timed, frames);
        EXPECT_FLOAT_EQ(built->getTotalDelayUnits(), c.units);
        // The play lasts what the units say: 0.1 s a unit is 6 frames.
        built->setDelayPerUnit(0.1f);
        Sprite* sprite = addSprite();
        sprite->runAction(Animate::create(built));
        // Stops one step short of the end, so a sum that is too small or too large shows up: 2.5
        // units are 15 steps, and the action must still run after 14 and be gone after 15.
        play(sprite, static_cast<int>(c.units * 6) - 1);
        EXPECT_EQ(running(sprite), 1u);
        play(sprite, 1);
        EXPECT_EQ(running(sprite), 0u);
        sprite->removeFromParent();
    }
}

TEST_F(AnimateTest, RestoresTheOriginalFrameOnlyWhenAsked)
{
    for (bool restore : {true, false}) {
        SCOPED_TRACE(restore ? "restore" : "keep last");
        Animation* shortOne = animation(2, 1.0f / 60);
        shortOne->setRestoreOriginalFrame(restore);
        Sprite* sprite = addSprite();
        sprite->runAction(Animate::create(shortOne));
        // With one step per frame, step 1 already moves on to frame 1; frame 0 shows only before
        // the first step. Step 2 ends the action, and it is there that the original frame comes
        // back or frame 1 stays.
        EXPECT_EQ(play(sprite, 2), restore ? "19" : "11");
    }
}

TEST_F(AnimateTest, ChangedDelayChangesThePaceFromThatStepForEverySprite)
{
    Animation* shared = animation(4, 0.1f);
    Sprite* first = addSprite();
    Sprite* second = addSprite();
    Animate* animate = Animate::create(shared);
    first->runAction(animate);
    second->runAction(Animate::create(shared));
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.4f);
    // Only the first sprite is sampled, but these steps move the second one just as far, so both
    // have played exactly one unit when the delay changes.
    EXPECT_EQ(play(first, 6), "000001");

    shared->setDelayPerUnit(0.05f);  // double speed: the 3 units left take 0.15 s, not 0.3 s
    std::string seenFirst, seenSecond;
    for (int i = 0; i < 8; ++i) {
        Director::getInstance()->step();
        seenFirst += static_cast<char>('0' + shown(first));
        seenSecond += static_cast<char>('0' + shown(second));
        if (i == 0) {
            // The new duration is the time already played plus the rest at the new pace: 0.1 s + 3
            // × 0.05 s = 0.25 s. It is read after a step, once the action has run with the changed
            // delay.
            EXPECT_NEAR(animate->getDuration(), 0.25f, 1e-5);
        }
    }
    // A unit is now 3 steps. Frame 1 came in on step 6, so it has steps 7 and 8 left, frame 2
    // takes 9 to 11, and frame 3 starts on step 12.
    EXPECT_EQ(seenFirst, "11222333");
    EXPECT_EQ(seenSecond, seenFirst);
    EXPECT_EQ(running(first), 1u);
    Director::getInstance()->step();  // step 15: 0.1 s + 3 × 0.05 s
    EXPECT_EQ(running(first), 0u);
    EXPECT_EQ(running(second), 0u);
}

TEST_F(AnimateTest, SlowerDelayStretchesWhatIsLeft)
{
    Animation* shared = animation(3, 0.1f);
    Sprite* sprite = addSprite();
    sprite->runAction(Animate::create(shared));
    EXPECT_EQ(play(sprite, 3), "000");  // half of the first frame's time
    shared->setDelayPerUnit(0.2f);      // the other half now takes 6 frames, each later frame 12
    EXPECT_EQ(play(sprite, 6), "000001");
    // Frame 1 came in on step 9 and keeps its 12 steps through step 20, of which 11 fall in this
    // string. Frame 2 has its 12 steps and also shows on step 33, which ends the action, so it
    // appears 13 times.
    EXPECT_EQ(play(sprite, 24), "111111111112222222222222");
    EXPECT_EQ(running(sprite), 0u);
}

TEST_F(AnimateTest, LoopsPlayTheFramesAgainWithinOneAction)
{
    Animation* looped = animation(2, 1.0f / 30);
    looped->setLoops(3);
    Sprite* sprite = addSprite();
    Animate* animate = Animate::create(looped);
    EXPECT_NEAR(animate->getDuration(), 0.2f, 1e-6);
    sprite->runAction(animate);
    // One round is 4 steps, and frame 0 returns on steps 4 and 8. Step 12 would open a fourth
    // round but ends the action instead, so it shows the last frame and not frame 0.
    EXPECT_EQ(play(sprite, 12), "011001100111");  // each frame 2 steps; the last step ends it
    EXPECT_EQ(running(sprite), 0u);
}

TEST_F(AnimateTest, ZeroDelayJumpsToTheLastFrameAtOnce)
{
    Sprite* sprite = addSprite();
    sprite->runAction(Animate::create(animation(3, 0)));
    // A total duration of zero must still end in a defined state: the first step shows the last
    // frame and finishes the action.
    EXPECT_EQ(play(sprite, 1), "2");
    EXPECT_EQ(running(sprite), 0u);
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

TEST_F(AnimateTest, InASequenceTheNextPartRunsTheStepTheAnimationEnds)
{
    Animation* death = animation(3, 0.05f);  // 3 frames each, 9 in all
    death->setRestoreOriginalFrame(true);
    Sprite* sprite = addSprite();
    int calledAtStep = 0;
    int step = 0;
    // A value shown() can't return, so a callback that never ran can't pass for one that saw some
    // frame.
    int frameAtCall = -2;
    sprite->runAction(Sequence::create(Animate::create(death), CallFunc::create([&] {
                                           calledAtStep = step;
                                           frameAtCall = shown(sprite);
                                       })));
    std::string seen;
    // The callback captures step by reference, so the loop must use this outer variable: it is
    // already set to the current number when step() runs the callback.
    for (step = 1; step <= 10; ++step) {
        Director::getInstance()->step();
        seen += static_cast<char>('0' + shown(sprite));
    }
    EXPECT_EQ(seen, "0011122299");
    EXPECT_EQ(calledAtStep, 9);
    EXPECT_EQ(frameAtCall, 9);  // restored before what follows runs
}

TEST_F(AnimateTest, RepeatForeverKeepsCyclingAndFollowsDelayChanges)
{
    Animation* walk = animation(2, 0.05f);
    Sprite* sprite = addSprite();
    sprite->runAction(RepeatForever::create(Animate::create(walk)));
    // A round is 6 steps. Step 6 both ends the first round and shows frame 0 of the next, so no
    // step is lost between rounds; step 12 does the same, which leaves a round just begun when the
    // delay changes.
    EXPECT_EQ(play(sprite, 12), "001110001110");
    walk->setDelayPerUnit(1.0f / 60);
    EXPECT_EQ(play(sprite, 6), "101010");  // one frame each, the round just begun included
    EXPECT_EQ(running(sprite), 1u);
}

TEST_F(AnimateTest, CloneIsAFreshActionOverTheSameAnimation)
{
    Animation* shared = animation(3, 0.1f);
    Animate* animate = Animate::create(shared);
    Animate* copy = animate->clone();
    ASSERT_NE(copy, animate);
    EXPECT_EQ(copy->getAnimation(), shared);
    // The index is -1 until the action is started on a sprite; runAction() alone brings it to 0,
    // with no step in between.
    EXPECT_EQ(copy->getCurrentFrameIndex(), -1);
    Sprite* sprite = addSprite();
    sprite->runAction(copy);
    EXPECT_EQ(copy->getCurrentFrameIndex(), 0);
}

TEST_F(AnimateTest, APaceOfItsOwnLeavesTheSharedAnimationAndItsOtherPlaysAlone)
{
    Animation* shared = animation(3, 0.1f);
    RefPtr<Animate> fast = Animate::create(shared);  // kept past the frames below, as a turret keeps its own
    fast->setDelayPerUnit(0.05f);
    fast->setRestoreOriginalFrame(true);
    EXPECT_FLOAT_EQ(fast->getDuration(), 0.15f);  // a sequence built now measures the own pace
    Animate* fastCopy = fast->clone();            // a repeat restarts its part through clone()
    EXPECT_FLOAT_EQ(fastCopy->getDuration(), 0.15f);
    EXPECT_FLOAT_EQ(shared->getDelayPerUnit(), 0.1f);
    EXPECT_FALSE(shared->getRestoreOriginalFrame());

    Sprite* quick = addSprite();
    Sprite* usual = addSprite();
    quick->runAction(fastCopy);
    usual->runAction(Animate::create(shared));
    std::string seenQuick, seenUsual;
    for (int i = 0; i < 10; ++i) {
        Director::getInstance()->step();
        seenQuick += static_cast<char>('0' + shown(quick));
        seenUsual += static_cast<char>('0' + shown(usual));
    }
    EXPECT_EQ(seenQuick, "0011122299");  // 3 frames each, then back to the frame it had
    EXPECT_EQ(seenUsual, "0000011111");
    // The shared animation's own change still reaches the play that kept the animation's pace only.
    shared->setDelayPerUnit(1.0f / 60);
    // After 10 steps at 6 a unit this play stands at about 1.67 units. At the new pace one step is
    // a whole unit, which takes it to about 2.67 and so to frame 2.
    EXPECT_EQ(play(usual, 1), "2");
    EXPECT_FLOAT_EQ(fast->getDelayPerUnit(), 0.05f);
}

TEST_F(AnimateTest, AnimationCloneHasItsOwnDelay)
{
    Animation* source = animation(2, 0.1f);
    source->setRestoreOriginalFrame(true);
    Animation* copy = source->clone();
    EXPECT_EQ(copy->getFrames().size(), 2u);
    EXPECT_TRUE(copy->getRestoreOriginalFrame());
    // Frames and the restore flag came over with the copy, but the delay is held separately, so
    // changing it here must leave the source at 0.1 s.
    copy->setDelayPerUnit(0.5f);
    EXPECT_FLOAT_EQ(source->getDelayPerUnit(), 0.1f);
}

TEST_F(AnimateTest, CacheHandsOutTheSharedAnimationByName)
{
    AnimationCache* cache = AnimationCache::getInstance();
    Animation* walk = animation(2, 0.09f);
    cache->addAnimation(walk, "14");
    EXPECT_EQ(cache->getAnimation("14"), walk);
    EXPECT_EQ(cache->getAnimation("15"), nullptr);
    Animation* replacement = animation(3, 0.09f);
    cache->addAnimation(replacement, "14");
    EXPECT_EQ(cache->getAnimation("14"), replacement);
    cache->removeAnimation("14");
    EXPECT_EQ(cache->getAnimation("14"), nullptr);
    // Adding under a name already in use replaced the entry and made no second one, so a single
    // removal empties the cache.
    EXPECT_EQ(cache->getAnimationCount(), 0u);
}

}  // namespace
