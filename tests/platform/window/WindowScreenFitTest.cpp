// Which fit policy a screen gets from its shape.
#include "platform/window/ScreenFit.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(WindowFitPolicy, RatioOfTheLongerToTheShorterSideChoosesThePolicy)
{
    struct Case {
        Size screen;
        FitPolicy expected;
    };
    const Case cases[] = {
        {{896, 512}, FitPolicy::NO_BORDER},                                   // 1.75
        {{960, 640}, FitPolicy::NO_BORDER},                                   // exactly 1.5
        {{959, 640}, FitPolicy::SHOW_ALL},                                    // just under
        {{1024, 768}, FitPolicy::SHOW_ALL},                                   // 4:3
        {{2520, 1080}, FitPolicy::NO_BORDER},                                 // 21:9
        {{512, 896}, FitPolicy::NO_BORDER},                                   // held upright, same ratio
        {{768, 1024}, FitPolicy::SHOW_ALL},   {{0, 0}, FitPolicy::SHOW_ALL},  // a window not yet shown
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chooseFitPolicy(c.screen), c.expected) << c.screen.width << "x" << c.screen.height;
    }
}

}  // namespace
