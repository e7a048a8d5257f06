// The collection-item column: the theme's pictures, its slides in and out with the buttons taking
// turns, and an item won counted and stored.
#include "screens/support/MenuFixture.h"

#include "data/GameGlobal.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "platform/ui/Menu.h"
#include "presentation/TivNumber2.h"
#include "screens/battle/LayerBonus.h"

#include <gtest/gtest.h>

namespace {

using platform::Vec2;

class LayerBonusTest : public testsupport::MenuFixture {};

TEST_F(LayerBonusTest, EachThemeShowsItsOwnFivePictures)
{
    // Themes 5 to 8 would reuse these; the game's data holds four themes.
    const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {4, 4}};
    for (const auto& [theme, pictures] : cases) {
        GameGlobal::sharedGlobal().setCurrentTheme(theme);
        LayerBonus* panel = LayerBonus::create();
        EXPECT_EQ(panel->getTheme(), theme);
        for (int k = 1; k <= LayerBonus::kItems; ++k) {
            const std::string frame = "bonusSprite" + std::to_string(pictures) + std::to_string(k) + ".png";
            EXPECT_TRUE(panel->getItemIcon(k)->isFrameDisplayed(
                platform::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)))
                << theme << ": " << frame;
        }
    }
}

// Next from the last map of a theme leads into the next theme on the same screen.
TEST_F(LayerBonusTest, ReloadedInANewThemeShowsThatThemesPicturesAndCounts)
{
    GameGlobal& global = GameGlobal::sharedGlobal();
    global.setCurrentTheme(1);
    LayerBonus* panel = LayerBonus::create();
    global.setCurrentTheme(2);
    global.setCollectItemNums(global.getCollectTypeByItemIdx(4), 7);
    panel->reloadBonusNumber();
    EXPECT_EQ(panel->getTheme(), 2);
    for (int k = 1; k <= LayerBonus::kItems; ++k) {
        const std::string frame = "bonusSprite2" + std::to_string(k) + ".png";
        EXPECT_TRUE(panel->getItemIcon(k)->isFrameDisplayed(
            platform::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame)))
            << frame;
        EXPECT_EQ(panel->getItemCount(k)->getCurrentNumber(), panel->getBounsNumber(k)) << "item " << k;
    }
    EXPECT_EQ(panel->getItemCount(4)->getCurrentNumber(), 7);
}

TEST_F(LayerBonusTest, SlidesInAndOutWithTheButtonsTakingTurns)
{
    LayerBonus* panel = LayerBonus::create();
    show(panel);
    for (int k = 1; k <= LayerBonus::kItems; ++k)
        EXPECT_EQ(panel->getItemIcon(k)->getPosition(), LayerBonus::iconHiddenAt(k));
    // Closed at first, with its way in showing.
    EXPECT_FALSE(panel->getSlideOutButton()->isVisible());
    EXPECT_TRUE(panel->getSlideInButton()->isVisible());
    panel->bonusMoveRight();
    step(6);  // item 1 starts after 0.08 s and is in after 0.23 s; item 5 only after 0.4 s
    EXPECT_NE(panel->getItemIcon(1)->getPosition(), LayerBonus::iconHiddenAt(1));
    EXPECT_EQ(panel->getItemIcon(5)->getPosition(), LayerBonus::iconHiddenAt(5));
    step(30);
    for (int k = 1; k <= LayerBonus::kItems; ++k)
        EXPECT_EQ(panel->getItemIcon(k)->getPosition(), LayerBonus::iconShownAt(k));
    EXPECT_TRUE(panel->getSlideOutButton()->isVisible());
    panel->bonusMoveLeft();
    EXPECT_FALSE(panel->getSlideOutButton()->isVisible());
    step(36);
    for (int k = 1; k <= LayerBonus::kItems; ++k)
        EXPECT_EQ(panel->getItemIcon(k)->getPosition(), LayerBonus::iconHiddenAt(k));
    EXPECT_TRUE(panel->getSlideInButton()->isVisible()) << "shown when item 1 is out";
    tap(Vec2(30, 256));
    step(36);
    EXPECT_EQ(panel->getItemIcon(3)->getPosition(), LayerBonus::iconShownAt(3)) << "the slide-in button works";
}

// Both tabs stand whole on the screen and are at least 56 x 88, a thumb's size.
TEST_F(LayerBonusTest, TheTabsAreWholeOnScreenAndThumbSized)
{
    LayerBonus* panel = LayerBonus::create();
    show(panel);
    for (platform::Menu* tab : {panel->getSlideInButton(), panel->getSlideOutButton()}) {
        ASSERT_FALSE(tab->getChildren().empty());
        platform::Node* item = tab->getChildren().at(0);
        const platform::Rect box = item->getBoundingBox();
        EXPECT_GE(box.size.width, 56);
        EXPECT_GE(box.size.height, 88);
        EXPECT_GE(box.origin.x, 0) << "not cut by the left edge";
        EXPECT_GE(box.origin.y, 0);
    }
}

TEST_F(LayerBonusTest, AnItemWonIsCountedAndStoredAtOnce)
{
    GameGlobal& global = GameGlobal::sharedGlobal();
    LayerBonus* panel = LayerBonus::create();
    show(panel);
    const int kind = global.getCollectTypeByItemIdx(3);
    const int before = panel->getBounsNumber(3);
    panel->saveBounsNumber(3);
    panel->showBonusNumber(3);
    EXPECT_EQ(global.getCollectItemNums(kind), before + 1);
    EXPECT_EQ(panel->getItemCount(3)->getCurrentNumber(), before + 1);
    // The count is on disk: the progression read again from the saves has it.
    global.initCollectMap();
    EXPECT_EQ(global.getCollectItemNums(kind), before + 1);
    panel->saveBounsNumber(0);
    panel->saveBounsNumber(6);
    EXPECT_EQ(global.getCollectItemNums(kind), before + 1) << "no slot outside 1..5";
}

}  // namespace
