// The crop's looks by health and its tap reaction.
#include "battle/support/BattleFixture.h"
#include "battle/units/Gorvo.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/trace/Trace.h"

#include <gtest/gtest.h>

namespace {

// Sets a crop's health or taps it, then reads back its look level. Sounds are counted from the
// trace kept in memory, as the lines that contain "sugar". Each test makes its own crop.
class GorvoTest : public testsupport::BattleFixture {};

TEST_F(GorvoTest, LookChangesOnlyAtTheHealthOfItsTable)
{
    Gorvo* crop = Gorvo::create();
    ASSERT_TRUE(crop);
    struct Case {
        int hp, look;
    };
    // The order matters: 7 after 8 shows look 2, but 7 after 6 keeps look 3, because a health
    // outside the table leaves the look as it was.
    const Case cases[] = {{9, 2}, {8, 2}, {7, 2}, {6, 3}, {5, 3}, {3, 4}, {0, 4}, {10, 1}, {6, 3}, {7, 3}, {12, 1}};
    for (const Case& c : cases) {
        crop->setHp(c.hp);
        EXPECT_EQ(crop->getLookLevel(), c.look) << c.hp;
    }
}

TEST_F(GorvoTest, TwoTapsWithinTheReactionPlayOneSoundAndEndHealthy)
{
    Gorvo* crop = Gorvo::create();
    platform::Director::getInstance()->getRunningScene()->addChild(crop);
    crop->setHp(6);
    platform::Trace::openMemory();
    crop->showTouched();
    crop->showTouched();
    int sounds = 0;
    for (const std::string& line : platform::Trace::memoryLines())
        if (line.find("sugar") != std::string::npos) ++sounds;
    platform::Trace::close();
    EXPECT_EQ(sounds, 1);
    step(120);
    EXPECT_FALSE(crop->isTouching());
    EXPECT_EQ(crop->getLookLevel(), 1);
}

}  // namespace
