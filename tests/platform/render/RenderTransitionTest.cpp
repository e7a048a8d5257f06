// Scene changes on screen: a red scene gives way to a green one.
#include "platform/base/AutoreleasePool.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transition.h"
#include "platform/ui/LayerColor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

using namespace platform;

namespace {

// Plays a one-second transition from a red scene to a green one up to a chosen progress, draws
// that moment offscreen and compares a few pixels with the colours expected there. A case is plain
// data: a factory for the transition, the progress to stop at and the points to look at. One test
// body serves all cases and reaches the moment by counting director steps.
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};

Scene* colourScene(Color4B color)
{
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(color));
    return scene;
}

// A point in design pixels, y up. The test draws at the design size, 896 by 512, so one design
// pixel is one image pixel.
struct Probe {
    float x, y;
    Color4B expected;
};

struct Case {
    const char* name;
    // Must return a TransitionScene, since the test casts the result without a check, and one of
    // one second, or the frame count worked out from `progress` no longer fits.
    std::function<Scene*(Scene* incoming)> make;
    float progress;
    std::vector<Probe> probes;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class RenderTransitionTest : public ::testing::TestWithParam<Case> {
protected:
    void TearDown() override
    {
        Director::reset();
        AutoreleasePool::shared().drain();
    }
};

TEST_P(RenderTransitionTest, ShowsBothScenesAsTheProgressSays)
{
    const Case& c = GetParam();
    Director::reset();
    Director* director = Director::getInstance();
    director->setDesignResolution({896, 512}, FitPolicy::SHOW_ALL);
    director->runWithScene(colourScene(kRed));
    director->step();
    auto* transition = static_cast<TransitionScene*>(c.make(colourScene(kGreen)));
    director->replaceScene(transition);
    // One second at 60 frames a second; the frame that installs the transition does not advance it.
    int frames = static_cast<int>(std::lround(c.progress * 60)) + 1;
    // Progress 0.25 gives 15 + 1 = 16 steps: one installs the transition, fifteen advance it to
    // 15/60 of its second.
    for (int i = 0; i < frames; ++i) director->step();
    ASSERT_EQ(director->getRunningScene(), transition);
    ASSERT_NEAR(transition->getProgress(), c.progress, 1e-3);
    auto image = renderOffscreen(director->getRunningScene(), 896, 512);
    for (const Probe& probe : c.probes) {
        // Image rows count from the top and probes from the bottom: y 500 is read from row 11.
        Color4B actual = image->pixel(static_cast<int>(probe.x), 511 - static_cast<int>(probe.y));
        // The tolerance leaves room for rounding: half of 255 is 127.5, and the fades expect 127.
        // Alpha is not compared.
        EXPECT_NEAR(actual.r, probe.expected.r, 2) << "at " << probe.x << "," << probe.y;
        EXPECT_NEAR(actual.g, probe.expected.g, 2) << "at " << probe.x << "," << probe.y;
        EXPECT_NEAR(actual.b, probe.expected.b, 2) << "at " << probe.x << "," << probe.y;
    }
}

// Many probes sit close to an edge on either side. Moving in from the right at 0.25, the edge is
// at 896 × 0.75 = 672, between 660 and 680. Shrunk to half, the old scene covers x 224 to 672, so
// 230 is red and 215 green. The case names become test names and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Kinds, RenderTransitionTest,
    ::testing::Values(
        // Fade: the old scene darkens to black over the first half, the new one comes out of it.
        Case{"FadeOutHalfway",
             [](Scene* s) { return TransitionFade::create(1, s); },
             0.25f,
             {{448, 256, {127, 0, 0, 255}}, {10, 10, {127, 0, 0, 255}}}},
        Case{"FadeInHalfway",
             [](Scene* s) { return TransitionFade::create(1, s); },
             0.75f,
             {{448, 256, {0, 127, 0, 255}}}},
        Case{"FadeThroughWhite",
             [](Scene* s) { return TransitionFade::create(1, s, Color3B::white()); },
             0.5f,
             {{448, 256, {255, 255, 255, 255}}}},
        // Move in: the new scene's far edge has travelled `progress` of the width.
        Case{"MoveInFromTheLeft",
             [](Scene* s) { return TransitionMoveInL::create(1, s); },
             0.5f,
             {{440, 256, kGreen}, {456, 256, kRed}, {10, 10, kGreen}, {880, 500, kRed}}},
        Case{"MoveInFromTheRight",
             [](Scene* s) { return TransitionMoveInR::create(1, s); },
             0.25f,
             {{660, 256, kRed}, {680, 256, kGreen}, {880, 10, kGreen}}},
        // Horizontal reveal from the left.
        Case{"RevealFromTheLeft",
             [](Scene* s) { return TransitionProgressHorizontal::create(1, s); },
             0.5f,
             {{440, 256, kGreen}, {456, 256, kRed}}},
        // Clockwise sweep from twelve o'clock: a quarter shows the upper-right quadrant.
        Case{"RadialQuarterSweep",
             [](Scene* s) { return TransitionProgressRadialCW::create(1, s); },
             0.25f,
             {{600, 400, kGreen},
              {460, 500, kGreen},
              {880, 270, kGreen},
              {436, 500, kRed},
              {300, 400, kRed},
              {600, 100, kRed},
              {300, 100, kRed}}},
        Case{"RadialThreeQuarterSweep",
             [](Scene* s) { return TransitionProgressRadialCW::create(1, s); },
             0.75f,
             {{600, 400, kGreen}, {600, 100, kGreen}, {300, 100, kGreen}, {300, 400, kRed}}},
        // Out-in: the old scene shrinks into the centre.
        Case{"OldSceneShrinksToTheCentre",
             [](Scene* s) { return TransitionProgressOutIn::create(1, s); },
             0.5f,
             {{448, 256, kRed}, {230, 256, kRed}, {215, 256, kGreen}, {448, 120, kGreen}, {10, 10, kGreen}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
