// The scroll view of the paged screens: offsets set at once and in glides, drags by the finger, the
// snap back into the bounds, touch handling switched off for owners that drive the view, and clipping.
#include "platform/base/AutoreleasePool.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/scene/Scene.h"
#include "platform/ui/LayerColor.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/ScrollViewDelegate.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <vector>

using namespace platform;

namespace {

// Drives a scroll view through the Director's frame steps and touch dispatcher, then compares its
// content offset, its scrolling and dragging state and the reports its delegate heard. The first
// fixture puts the view on a running scene, because touches reach it only while it is on stage and
// glides advance only when steps() runs frames. The drawing fixture renders a scene offscreen
// instead and probes single pixels to see what was clipped. Tests that count reports clear the
// recorded offsets after resetting the view, since the reset is itself reported.
class RecordingDelegate : public ScrollViewDelegate {
public:
    void scrollViewDidScroll(ScrollView* view) override { offsets.push_back(view->getContentOffset()); }
    std::vector<Vec2> offsets;
};

// Claims each touch it is offered, so its count shows whether a touch got past the scroll view.
class CountingHandler : public TouchHandler {
public:
    bool onTouchBegan(Touch&) override
    {
        ++began;
        return true;
    }
    int began = 0;
};

// A 400 × 200 view at (100, 50) over a strip of three 400-wide pages: the bounds are x −800..0, y 0..0.
class ScrollViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Director::reset();
        scene = Scene::create();
        // The scene runs before the view is added, so adding the view brings it on stage and
        // registers its touch handler at once.
        Director::getInstance()->runWithScene(scene);
        content = Layer::create();
        content->setContentSize({1200, 200});
        view = ScrollView::create({400, 200}, content);
        view->setPosition(100, 50);
        view->setDelegate(&delegate);
        scene->addChild(view);
    }
    void TearDown() override
    {
        // The view was given a pointer to the delegate, a fixture member; the stage is torn down
        // here while that member still exists.
        Director::reset();
        AutoreleasePool::shared().drain();
    }

    // Each step is one frame, and the tests count 60 of them to a second. Without a step no glide
    // moves.
    static void steps(int frames)
    {
        for (int i = 0; i < frames; ++i) Director::getInstance()->step();
    }
    static TouchDispatcher& touches() { return Director::getInstance()->getTouchDispatcher(); }
    // One finger from `from` through each of `path`, lifted at the last point.
    static void drag(Vec2 from, std::initializer_list<Vec2> path)
    {
        touches().touchBegan(0, from);
        Vec2 last = from;
        for (Vec2 point : path) {
            touches().touchMoved(0, point);
            last = point;
        }
        // Lifting at the last point adds no movement of its own, so the offset afterwards comes
        // from the moves and any snap back.
        touches().touchEnded(0, last);
    }

    Scene* scene = nullptr;
    Layer* content = nullptr;
    ScrollView* view = nullptr;
    RecordingDelegate delegate;
};

TEST_F(ScrollViewTest, PlainOffsetMovesTheContainerAtOnceUnclampedAndTellsTheDelegate)
{
    // Beyond both ends: the paged screens start their strip outside the bounds on purpose.
    for (Vec2 offset : {Vec2(-400, 0), Vec2(150, 0), Vec2(-2000, 30)}) {
        delegate.offsets.clear();
        view->setContentOffset(offset);
        EXPECT_EQ(content->getPosition(), offset);
        EXPECT_EQ(view->getContentOffset(), offset);
        EXPECT_FALSE(view->isScrolling());
        // One element exactly: a plain offset is reported once, within the call.
        EXPECT_EQ(delegate.offsets, std::vector<Vec2>{offset});
    }
    // An offset outside the bounds that was set by code stays there; the snap back belongs to the
    // end of a touch.
    steps(3);
    EXPECT_EQ(view->getContentOffset(), Vec2(-2000, 30));
}

TEST_F(ScrollViewTest, AnimatedOffsetGlidesOverNineFramesSlowingDownAndReportsEachFrame)
{
    view->setContentOffset({-400, 0}, true);
    EXPECT_TRUE(view->isScrolling());
    // Starting a glide neither moves the strip nor reports anything; both begin with the next
    // frame.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    EXPECT_TRUE(delegate.offsets.empty());

    // A huge first value lets frame 1 pass the slowing-down check, having no earlier step to
    // compare with.
    float lastX = 0, lastStep = 1e9f;
    for (int frame = 1; frame <= 8; ++frame) {
        steps(1);
        float x = view->getContentOffset().x;
        // The strip moves towards negative x, so the last x minus the new one is a positive
        // length.
        float stepLength = lastX - x;
        EXPECT_GT(stepLength, 0) << "frame " << frame;
        EXPECT_LT(stepLength, lastStep) << "frame " << frame << ": the glide must slow down";
        EXPECT_GT(x, -400) << "frame " << frame;
        EXPECT_TRUE(view->isScrolling()) << "frame " << frame;
        lastX = x;
        lastStep = stepLength;
    }
    // Eased out: more than twice the linear share (1/9 of the way) after the first frame.
    ASSERT_EQ(delegate.offsets.size(), 8u);
    // The linear share of 400 is about 44 a frame, so the first report must lie beyond -88.9.
    EXPECT_LT(delegate.offsets[0].x, -400.0f * 2 / 9);

    // The ninth frame must land on the target exactly, report it and end the glide in the same
    // step.
    steps(1);
    EXPECT_EQ(view->getContentOffset(), Vec2(-400, 0));
    EXPECT_FALSE(view->isScrolling());
    ASSERT_EQ(delegate.offsets.size(), 9u);
    EXPECT_EQ(delegate.offsets.back(), Vec2(-400, 0));
    for (Vec2 heard : delegate.offsets) EXPECT_EQ(heard.y, 0);

    // A finished glide must fall silent: further frames add no reports.
    steps(5);
    EXPECT_EQ(delegate.offsets.size(), 9u);
}

TEST_F(ScrollViewTest, GlideOfAGivenDurationEndsOnItsFrame)
{
    struct Case {
        float seconds;
        // Seconds times 60: half a second takes 30 frames. Zero and negative durations skip the
        // glide and count as one plain set.
        int framesToEnd;  // 0: set at once
    };
    for (Case c : {Case{0.5f, 30}, Case{1.0f, 60}, Case{0.0f, 0}, Case{-1.0f, 0}}) {
        view->setContentOffset({0, 0});
        // Cleared after the reset to 0, or that report would be counted with those of the glide.
        delegate.offsets.clear();
        view->setContentOffsetInDuration({-800, 0}, c.seconds);
        if (c.framesToEnd == 0) {
            EXPECT_FALSE(view->isScrolling()) << c.seconds;
            EXPECT_EQ(view->getContentOffset(), Vec2(-800, 0)) << c.seconds;
            EXPECT_EQ(delegate.offsets.size(), 1u) << c.seconds;
            continue;
        }
        // Stops one frame short, so a glide that ends early fails here and one that ends late
        // fails after the next step.
        steps(c.framesToEnd - 1);
        EXPECT_TRUE(view->isScrolling()) << c.seconds;
        EXPECT_NE(view->getContentOffset(), Vec2(-800, 0)) << c.seconds;
        steps(1);
        EXPECT_FALSE(view->isScrolling()) << c.seconds;
        EXPECT_EQ(view->getContentOffset(), Vec2(-800, 0)) << c.seconds;
        EXPECT_EQ(delegate.offsets.size(), static_cast<std::size_t>(c.framesToEnd)) << c.seconds;
    }
}

TEST_F(ScrollViewTest, NewScrollReplacesARunningOne)
{
    view->setContentOffset({-800, 0}, true);
    // Three of nine eased frames take the strip past -100 on its way to -800, so the new glide has
    // to turn round and move right.
    steps(3);
    float reached = view->getContentOffset().x;
    view->setContentOffset({-100, 0}, true);
    // The glide runs as an action on the view itself; a second one would mean that both were still
    // pulling at the offset.
    EXPECT_EQ(view->getNumberOfRunningActions(), 1u);
    delegate.offsets.clear();
    // The new glide starts where the old one was, and the old one never pulls the strip back.
    for (int frame = 1; frame <= 9; ++frame) {
        steps(1);
        // x must rise in every frame. Were the old glide still running, it would pull towards -800
        // and break this.
        EXPECT_GT(view->getContentOffset().x, reached) << "frame " << frame;
        reached = view->getContentOffset().x;
    }
    EXPECT_EQ(view->getContentOffset(), Vec2(-100, 0));
    EXPECT_FALSE(view->isScrolling());
    EXPECT_EQ(delegate.offsets.size(), 9u);

    // An offset set at once also ends a glide: the owner's drag wins over a snap in progress.
    view->setContentOffset({0, 0}, true);
    steps(2);
    view->setContentOffset({-100, 0});
    EXPECT_FALSE(view->isScrolling());
    // Long enough for the replaced glide to have finished, had it survived.
    steps(9);
    EXPECT_EQ(view->getContentOffset(), Vec2(-100, 0));
}

TEST_F(ScrollViewTest, BoundsFollowTheContainerSizeAndScale)
{
    struct Case {
        Size content;
        float scale;
        // View size minus scaled content size on each axis, but never above 0. At scale 0.5, 1200
        // × 600 becomes 600 × 300, giving 400 - 600 = -200 and 200 - 300 = -100. Content smaller
        // than the view, such as 300 × 100, gives 0, so it cannot scroll.
        Vec2 min;
    };
    for (Case c : {Case{{1200, 200}, 1, {-800, 0}}, Case{{1200, 600}, 1, {-800, -400}},
                   Case{{1200, 600}, 0.5f, {-200, -100}}, Case{{300, 100}, 1, {0, 0}}}) {
        content->setContentSize(c.content);
        content->setScale(c.scale);
        EXPECT_EQ(view->minContainerOffset(), c.min) << c.content.width << "x" << c.content.height << " at " << c.scale;
        EXPECT_EQ(view->maxContainerOffset(), Vec2(0, 0));
    }
}

TEST_F(ScrollViewTest, DragMovesTheContentAlongTheAllowedDirections)
{
    // Taller than the view, so y may go down to -400 and the vertical drags end inside the bounds,
    // where no snap back disturbs the result.
    content->setContentSize({1200, 600});
    struct Case {
        ScrollViewDirection direction;
        Vec2 expected;  // after a move of (−50, −30) then (−30, −10)
    };
    for (Case c : {Case{ScrollViewDirection::HORIZONTAL, {-80, 0}}, Case{ScrollViewDirection::VERTICAL, {0, -40}},
                   Case{ScrollViewDirection::BOTH, {-80, -40}}}) {
        view->setDirection(c.direction);
        view->setContentOffset({0, 0});
        delegate.offsets.clear();
        touches().touchBegan(0, {300, 150});
        EXPECT_TRUE(view->isDragging());
        touches().touchMoved(0, {250, 120});
        touches().touchMoved(0, {220, 110});
        EXPECT_EQ(view->getContentOffset(), c.expected) << int(c.direction);
        // One report for each move, even where the direction lets only one axis through.
        EXPECT_EQ(delegate.offsets.size(), 2u) << int(c.direction);
        touches().touchEnded(0, {220, 110});
        EXPECT_FALSE(view->isDragging());
        // Released inside the bounds: it stays where the finger left it.
        EXPECT_FALSE(view->isScrolling()) << int(c.direction);
        // Longer than a snap back of nine frames, so a late one would show.
        steps(10);
        EXPECT_EQ(view->getContentOffset(), c.expected) << int(c.direction);
    }
}

TEST_F(ScrollViewTest, DragInAScaledParentKeepsTheContentUnderTheFinger)
{
    Layer* holder = Layer::create();
    holder->setScale(2);
    // The scale works from the holder's corner, so the view's x 100..500 becomes 200..1000 in the
    // world.
    holder->setAnchorPoint({0, 0});
    view->removeFromParent(false);
    holder->addChild(view);
    scene->addChild(holder);
    // The view covers world x 200..1000; 60 world pixels are 30 of the view's own.
    drag({500, 200}, {{440, 200}});
    // The finger went 60 to the left in the world; divided by the scale of 2 that is 30 in the
    // view.
    EXPECT_EQ(view->getContentOffset(), Vec2(-30, 0));
}

TEST_F(ScrollViewTest, OnlyTouchesBeginningOnAShownViewAreClaimed)
{
    struct Case {
        Vec2 start;
        bool parentVisible;
        bool claimed;
    };
    Layer* holder = Layer::create();
    view->removeFromParent(false);
    holder->addChild(view);
    scene->addChild(holder);
    // The view covers x 100..500, y 50..250. In turn: well inside, on the lower-left corner (which
    // counts as inside), one pixel left of it, one above the top edge, and inside but under a
    // hidden parent.
    for (Case c : {Case{{300, 150}, true, true}, Case{{100, 50}, true, true}, Case{{99, 150}, true, false},
                   Case{{300, 251}, true, false}, Case{{300, 150}, false, false}}) {
        holder->setVisible(c.parentVisible);
        // Also ends a snap back left by the case before.
        view->setContentOffset({0, 0});
        drag(c.start, {{c.start.x - 40, c.start.y}});
        EXPECT_EQ(view->getContentOffset().x, c.claimed ? -40 : 0)
            << "(" << c.start.x << ", " << c.start.y << ") visible " << c.parentVisible;
    }
}

TEST_F(ScrollViewTest, AViewInsideAnotherTakesOnlyTouchesOnItsShownPart)
{
    // A 200 × 100 view on the content strip at x 300: it spans 400..600 on screen, half of it beyond
    // the outer view's right edge at 500.
    Layer* innerContent = Layer::create();
    innerContent->setContentSize({600, 100});
    ScrollView* inner = ScrollView::create({200, 100}, innerContent);
    inner->setPosition(300, 50);
    inner->setTouchPriority(-1);  // asked before the outer view
    content->addChild(inner);
    // With touches on, the outer view would scroll under the first drag and carry the inner one 40
    // to the left.
    view->setTouchEnabled(false);
    // x 550 lies within the inner view's own 400..600 but past the outer edge at 500, so testing
    // the inner box alone would wrongly claim it.
    drag({550, 150}, {{510, 150}});  // on the hidden half
    EXPECT_EQ(inner->getContentOffset(), Vec2(0, 0));
    drag({450, 150}, {{410, 150}});
    EXPECT_EQ(inner->getContentOffset(), Vec2(-40, 0));
}

TEST_F(ScrollViewTest, ReleaseBeyondTheBoundsGlidesBackInside)
{
    view->setDirection(ScrollViewDirection::HORIZONTAL);
    struct Case {
        float startOffset;
        float dragBy;
        // Where the strip settles: 0 + 120 goes back to 0, and -700 - 150 = -850 goes back to
        // -800. -300 + 100 = -200 is within the bounds and stays.
        float rest;
    };
    for (Case c : {Case{0, 120, 0}, Case{-700, -150, -800}, Case{-300, 100, -200}}) {
        view->setContentOffset({c.startOffset, 0});
        drag({300, 150}, {{300 + c.dragBy, 150}});
        // The strip follows the finger one to one even past its ends; only the release brings it
        // back.
        EXPECT_EQ(view->getContentOffset().x, c.startOffset + c.dragBy) << c.startOffset << " by " << c.dragBy;
        bool outside = c.rest != c.startOffset + c.dragBy;
        EXPECT_EQ(view->isScrolling(), outside) << c.startOffset << " by " << c.dragBy;
        delegate.offsets.clear();
        steps(9);
        EXPECT_EQ(view->getContentOffset(), Vec2(c.rest, 0)) << c.startOffset << " by " << c.dragBy;
        // The snap back takes nine frames like any animated offset and reports each; a release
        // inside reports nothing more.
        EXPECT_EQ(delegate.offsets.size(), outside ? 9u : 0u);
    }
}

TEST_F(ScrollViewTest, CancelledTouchAlsoSnapsBack)
{
    touches().touchBegan(0, {300, 150});
    // Pulls the strip to 100, beyond its upper bound of 0, so there is something to snap back
    // from.
    touches().touchMoved(0, {400, 150});
    touches().cancelAllTouches();
    EXPECT_FALSE(view->isDragging());
    steps(9);
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
}

TEST_F(ScrollViewTest, TouchingTheStripMidGlideHoldsIt)
{
    view->setContentOffset({-400, 0}, true);
    steps(3);
    Vec2 held = view->getContentOffset();
    touches().touchBegan(0, {300, 150});
    // The touch alone ends the glide, before any move. The offset it stopped at is inside the
    // bounds, so it must hold still.
    EXPECT_FALSE(view->isScrolling());
    steps(9);
    EXPECT_EQ(view->getContentOffset(), held);
    touches().touchEnded(0, {300, 150});
}

TEST_F(ScrollViewTest, TouchesPassOnToTheOwnersHandlers)
{
    CountingHandler owner;
    // The view scrolls with the finger but does not swallow the touch, so a handler asked later
    // still gets it.
    touches().addTargetedHandler(&owner, 1, false);
    drag({300, 150}, {{260, 150}});
    EXPECT_EQ(owner.began, 1);
    EXPECT_EQ(view->getContentOffset(), Vec2(-40, 0));
}

TEST_F(ScrollViewTest, TouchHandlingOffLeavesTheViewToItsOwner)
{
    view->setTouchEnabled(false);
    // Switching off takes effect at once, while the view stays on stage.
    EXPECT_FALSE(touches().hasHandler(view));
    drag({300, 150}, {{200, 150}});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    EXPECT_TRUE(delegate.offsets.empty());

    // What the paged screens do from their own handler.
    view->setContentOffset({view->getContentOffset().x - 100, 0}, false);
    view->setContentOffset({-400, 0}, true);
    steps(9);
    EXPECT_EQ(view->getContentOffset(), Vec2(-400, 0));

    // Off before the view goes on stage: it never registers.
    ScrollView* offstage = ScrollView::create({400, 200});
    // Set before addChild: entering the stage must respect the setting rather than register
    // regardless.
    offstage->setTouchEnabled(false);
    scene->addChild(offstage);
    EXPECT_FALSE(touches().hasHandler(offstage));

    view->setTouchEnabled(true);
    EXPECT_TRUE(touches().hasHandler(view));
    drag({300, 150}, {{250, 150}});
    // Registered again without leaving the stage, the view adds the drag of -50 to the -400 it was
    // given.
    EXPECT_EQ(view->getContentOffset(), Vec2(-450, 0));
}

TEST_F(ScrollViewTest, SwitchingTouchOffMidDragLeavesTheContentWhereItIs)
{
    touches().touchBegan(0, {300, 150});
    touches().touchMoved(0, {400, 150});
    // The strip is at 100, outside its bounds. Switching off ends the drag without the snap back
    // that a release or a cancel would start.
    view->setTouchEnabled(false);
    EXPECT_FALSE(view->isDragging());
    touches().touchMoved(0, {500, 150});
    touches().touchEnded(0, {500, 150});
    steps(9);
    // The move to x 500 would have made this 200, and a snap back would have made it 0.
    EXPECT_EQ(view->getContentOffset(), Vec2(100, 0));
}

TEST_F(ScrollViewTest, HandlerIsRegisteredOnEnterAndRemovedOnExit)
{
    EXPECT_TRUE(touches().hasHandler(view));
    // Leaving the scene drops the parent's reference; this one keeps the view alive so it can be
    // asked about and added again.
    RefPtr<ScrollView> kept(view);
    view->removeFromParent();
    EXPECT_FALSE(touches().hasHandler(view));
    drag({300, 150}, {{200, 150}});
    EXPECT_EQ(view->getContentOffset(), Vec2(0, 0));
    scene->addChild(view);
    EXPECT_TRUE(touches().hasHandler(view));
}

TEST_F(ScrollViewTest, ContainerDefaultsToAnEmptyLayerOfTheViewSizeAndCanBeReplaced)
{
    ScrollView* bare = ScrollView::create({300, 100});
    ASSERT_NE(bare->getContainer(), nullptr);
    EXPECT_EQ(bare->getContainer()->getParent(), bare);
    EXPECT_EQ(bare->getContainer()->getContentSize(), Size(300, 100));
    EXPECT_EQ(bare->getContentSize(), Size(300, 100));
    EXPECT_EQ(bare->minContainerOffset(), Vec2(0, 0));

    // A replacement's lower-left corner is the offset, whatever its anchor and scale.
    Node* strip = Node::create();
    // Scaled to 1800 × 200 around its middle, the strip's corner is far from its position, so the
    // view has to make up for anchor and scale when it places it.
    strip->setAnchorPoint({0.5f, 0.5f});
    strip->setContentSize({900, 100});
    strip->setScale(2);
    // Held across the swap, so the old container can still be asked for its parent afterwards.
    RefPtr<Node> old(bare->getContainer());
    bare->setContainer(strip);
    EXPECT_EQ(old->getParent(), nullptr);
    EXPECT_EQ(bare->getContainer(), strip);
    bare->setContentOffset({-50, 0});
    EXPECT_EQ(strip->convertToWorldSpace({0, 0}), Vec2(-50, 0));
    // 300 - 1800 = -1500 and 100 - 200 = -100: the bounds follow the new container and its scale.
    EXPECT_EQ(bare->minContainerOffset(), Vec2(-1500, -100));
}

class ScrollViewDrawTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Director::reset();
        // Set after the reset and equal to the image size used below, so one design unit is one
        // image pixel.
        Director::getInstance()->setDesignResolution({896, 512}, FitPolicy::SHOW_ALL);
        scene = Scene::create();
    }
    void TearDown() override
    {
        Director::reset();
        AutoreleasePool::shared().drain();
    }

    static LayerColor* rect(Color4B color, Rect where)
    {
        LayerColor* layer = LayerColor::create(color, where.size.width, where.size.height);
        layer->setPosition(where.origin);
        return layer;
    }
    // Probes `(x, y)` in design pixels, one per image pixel.
    static void expectColour(const PixelImage& image, float x, float y, Color4B expected)
    {
        // Image rows count from the top, so in a 512-high image y 145 is read from row 366.
        Color4B got = image.pixel(static_cast<int>(x), image.height() - 1 - static_cast<int>(y));
        // A difference of 2 per channel allows for rounding in rendering; alpha is not compared.
        auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
        EXPECT_TRUE(near(got.r, expected.r) && near(got.g, expected.g) && near(got.b, expected.b))
            << "at (" << x << ", " << y << "): got " << int(got.r) << "," << int(got.g) << "," << int(got.b);
    }

    Scene* scene = nullptr;
};

// What a probe finds where nothing was drawn or all of it was clipped away.
constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

TEST_F(ScrollViewDrawTest, ChildrenAreClippedToTheViewAndNestedViewsToBoth)
{
    // The outer view covers world x 100..400, y 100..300.
    ScrollView* outer = ScrollView::create({300, 200});
    outer->setPosition(100, 100);
    Node* strip = outer->getContainer();
    strip->addChild(rect(kRed, {20, 20, 50, 50}));      // wholly inside
    strip->addChild(rect(kGreen, {250, 20, 100, 50}));  // across the right edge
    strip->addChild(rect(kBlue, {400, 100, 50, 50}));   // wholly outside, one page on
    // The inner view covers world x 300..500, y 250..350: only x 300..400, y 250..300 is inside both.
    ScrollView* inner = ScrollView::create({200, 100});
    inner->setPosition(200, 150);
    inner->getContainer()->addChild(rect(kWhite, {0, 0, 200, 100}));
    inner->getContainer()->addChild(rect(kRed, {-50, 10, 40, 40}));  // inside the outer view, outside the inner
    strip->addChild(inner);
    scene->addChild(outer);
    // Drawn after both views: no clip may be left over.
    scene->addChild(rect(kGreen, {600, 400, 50, 50}));

    auto image = renderOffscreen(scene, 896, 512);
    ASSERT_TRUE(image);
    expectColour(*image, 145, 145, kRed);
    // The green bar spans x 350..450 in the world and the view ends at 400: 375 shows it, and 425
    // must be cut off.
    expectColour(*image, 375, 145, kGreen);
    expectColour(*image, 425, 145, kBlack);
    expectColour(*image, 525, 225, kBlack);
    expectColour(*image, 350, 275, kWhite);
    // Three probes for the nested clip: x 450 is inside the inner view but right of the outer one,
    // y 325 is inside the inner but above the outer, and x 270 is on the inner view's red square,
    // inside the outer view but left of the inner.
    expectColour(*image, 450, 275, kBlack);
    expectColour(*image, 350, 325, kBlack);
    expectColour(*image, 270, 280, kBlack);
    // Far outside both views, so a clip left switched on would hide this square.
    expectColour(*image, 625, 425, kGreen);

    // One page on, the blue square scrolls into the view and the green bar now crosses the left edge.
    outer->setContentOffset({-300, 0});
    image = renderOffscreen(scene, 896, 512);
    ASSERT_TRUE(image);
    // The blue square moves from x 500..550 to 200..250. The green bar moves to 50..150, so 125 is
    // shown and 75 falls left of the view's edge at 100.
    expectColour(*image, 225, 225, kBlue);
    expectColour(*image, 125, 145, kGreen);
    expectColour(*image, 75, 145, kBlack);
}

}  // namespace
