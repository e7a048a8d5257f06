// The number display: digits added and removed, and counting up one tick a frame.
#include "presentation/TivNumber2.h"

#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "presentation/support/PresentationFixture.h"

#include <gtest/gtest.h>

#include <climits>

using namespace platform;

namespace {

// Displays hang in a running scene, so each step of the Director also ticks their counting. The
// scene is made anew for each test and the asset folders are set once for the suite.
class TivNumber2Test : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::usePresentationAssets(); }
    void SetUp() override
    {
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override { Director::reset(); }

    // Creation can give null when the digit pictures are missing, so tests assert the result
    // before using it. The 21 is the distance between neighbouring digits.
    TivNumber2* make(int number, int style)
    {
        TivNumber2* display = TivNumber2::create(number, 21, 20, 26, style);
        if (display) scene->addChild(display);
        return display;
    }
    // Reads the digits in display order, so a display without digits gives an empty string.
    static std::string shown(const TivNumber2* display)
    {
        std::string digits;
        for (TivNumber2Single* single : display->getDigits()) digits += char('0' + single->getDigit());
        return digits;
    }
    // Each entry is taken after a step, so the first shows the number after one tick, not the
    // starting one.
    std::vector<std::string> ticks(TivNumber2* display, int count)
    {
        std::vector<std::string> seen;
        for (int i = 0; i < count; ++i) {
            Director::getInstance()->step();
            seen.push_back(shown(display));
        }
        return seen;
    }
    Scene* scene = nullptr;
};

TEST_F(TivNumber2Test, DigitsAreAddedAndRemovedToFitTheNumber)
{
    TivNumber2* display = make(0, 2);
    ASSERT_NE(display, nullptr) << "the digit pictures of the built asset root are needed";
    EXPECT_EQ(shown(display), "0");
    display->setNumber(105);
    EXPECT_EQ(shown(display), "105");
    // The third digit stands two steps of 21 to the right: 2 * 21 = 42.
    EXPECT_EQ(display->getDigits()[2]->getPositionX(), 42);
    display->setNumber(7);
    EXPECT_EQ(shown(display), "7");
    // Digits no longer needed must leave the node's children too, not just the list.
    EXPECT_EQ(display->getChildrenCount(), 1u);
    display->setNumber(-3);
    EXPECT_EQ(shown(display), "");
}

TEST_F(TivNumber2Test, StylesOneAndFiveCountByFifteenAndSettleOnTheTarget)
{
    TivNumber2* counting = make(3, 4);
    ASSERT_NE(counting, nullptr);
    counting->setNumberWithAnimation(6);
    // The current number is the target at once; only the shown digits lag behind.
    EXPECT_EQ(counting->getCurrentNumber(), 6);
    EXPECT_EQ(ticks(counting, 4), (std::vector<std::string>{"4", "5", "6", "6"}));

    TivNumber2* coins = make(100, 5);
    coins->setNumberWithAnimation(120);
    // Steps of 15 may pass the target for one tick: 100, 115, 130, then back to 120, where it
    // stays.
    EXPECT_EQ(ticks(coins, 4), (std::vector<std::string>{"115", "130", "120", "120"}));
    EXPECT_EQ(coins->getShownNumber(), 120);
}

TEST_F(TivNumber2Test, CountingUpToTheLargestIntStopsThereWithAllItsDigits)
{
    TivNumber2* coins = make(INT_MAX - 20, 5);
    ASSERT_NE(coins, nullptr);
    coins->setNumberWithAnimation(INT_MAX);
    // From 2147483627 one step gives 2147483642. Another 15 would overflow an int, so the count
    // stops at the largest value instead of wrapping to a negative number, which would show no
    // digits.
    EXPECT_EQ(ticks(coins, 3), (std::vector<std::string>{"2147483642", "2147483647", "2147483647"}));
    EXPECT_EQ(coins->getShownNumber(), INT_MAX);

    // The same limit for a style that counts by one, starting one below it.
    TivNumber2* waves = make(INT_MAX - 1, 2);
    waves->setNumberWithAnimation(INT_MAX);
    EXPECT_EQ(ticks(waves, 2), (std::vector<std::string>{"2147483647", "2147483647"}));
}

TEST_F(TivNumber2Test, ASmallerTargetShowsOnTheFirstTick)
{
    TivNumber2* display = make(9, 3);
    ASSERT_NE(display, nullptr);
    display->setNumberWithAnimation(2);
    // Nothing changes until a tick. Then the smaller number appears at once, without counting
    // down.
    EXPECT_EQ(shown(display), "9");
    EXPECT_EQ(ticks(display, 1), std::vector<std::string>{"2"});
}

TEST_F(TivNumber2Test, DecimalDigitsMostSignificantFirst)
{
    // A negative number has no digits at all, while zero still has one. Zeros inside a number are
    // kept, as in 1209.
    EXPECT_EQ(TivNumber2::getIntArray(-1), std::vector<int>{});
    EXPECT_EQ(TivNumber2::getIntArray(0), std::vector<int>{0});
    EXPECT_EQ(TivNumber2::getIntArray(1209), (std::vector<int>{1, 2, 0, 9}));
}

}  // namespace
