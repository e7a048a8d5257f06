// The menus' own pictures: the main menu's switches, the help's turret cards and tab row, and
// sizes that fit the places the screens give them.
#include "assetgen/support/AssetManifest.h"

#include <gtest/gtest.h>

#include <string>

using namespace assetgen_test;

namespace {

TEST_F(AssetRoot, TheMainMenuHasBothLooksOfBothSwitches)
{
    for (const char* frame :
         {"mainpage/soundon.png", "mainpage/soundoff.png", "mainpage/musicon.png", "mainpage/musicoff.png"}) {
        ASSERT_TRUE(hasFrame("mainpage.plist", frame)) << frame;
        const Size size = frameSize("mainpage.plist", frame);
        // A finger's size, and no wider than the 75 points between the two switches.
        EXPECT_GE(size.width, 44) << frame;
        EXPECT_LE(size.width, 72) << frame;
        EXPECT_GE(size.height, 44) << frame;
    }
}

TEST_F(AssetRoot, ThreeTurretCardsFitAHelpPageUnderItsTabs)
{
    // A page is the 896-point design width, three cards to it, centred at half height; the tab
    // row's lower edge is at 512 − 70 − 89 / 2.
    const double slot = 896.0 / 3;
    const double tabsBottom = 512 - 70 - 89 / 2.0;
    for (int card = 1; card <= 18; ++card) {
        const std::string frame = std::to_string(card) + ".png";
        ASSERT_TRUE(hasFrame("turret/turretHelp.plist", frame)) << frame;
        const Size size = frameSize("turret/turretHelp.plist", frame);
        EXPECT_LE(size.width, slot - 8) << frame << " crowds its neighbours";
        EXPECT_LE(256 + size.height / 2.0, tabsBottom) << frame << " reaches under the tabs";
        EXPECT_GE(size.width, 200) << frame;
    }
}

TEST_F(AssetRoot, TheHelpsTabButtonsAreAsWideAsTheTabsTheTitleDraws)
{
    // The three buttons sit 120 apart over the 390-point title; each is one tab's width or less.
    const Size button = pictureSize("help/titlebtnbg.png");
    EXPECT_GE(button.width, 80);
    EXPECT_LE(button.width, 120);
    EXPECT_EQ(pictureSize("help/titlepanel1.png").width, 390);
}

}  // namespace
