// The upgrade and sell panel: range pictures by reach, the price labels and button frames, the
// sell value, the button hit tests, and the whole flow through the map's taps.
#include "screens/battle/BattleOverlayScreen.h"

#include "battle/turrets/TurretBase.h"
#include "platform/sprites/Sprite.h"
#include "screens/battle/TurretSelectorItem.h"

#include <gtest/gtest.h>

namespace {

using platform::Vec2;

// Tests the upgrade and sell panel first alone, by initialising its range circle and buttons for a
// kind, level and coin count, then over a turret on a map. The hit tests and the last flow rely on
// the buttons standing 70 above and 70 below the turret's centre. That flow starts from taps on
// the map and follows the coins through building, two upgrades and a sale, with frames stepped in
// between so that the overlays can grow and shrink.
class TurretUpgradeTest : public testsupport::BattleOverlayFixture {};

bool shows(const platform::Sprite* sprite, const std::string& frame)
{
    return sprite->isFrameDisplayed(platform::SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
}

bool labelled(const platform::Sprite* button, const std::string& frame)
{
    // Exactly one child is required, so a label left over from an earlier init fails the check,
    // and front() is not reached on an empty list.
    if (button->getChildrenCount() != 1) return false;
    return shows(static_cast<const platform::Sprite*>(button->getChildren().front()), frame);
}

TEST_F(TurretUpgradeTest, RangePicturesGoByReach)
{
    // The pairs sit on both sides of each limit: the picture changes at 160, 210, 245 and 280, and
    // the last one has no upper end.
    const std::pair<int, int> cases[] = {{100, 0}, {159, 0}, {160, 1}, {209, 1}, {210, 2},
                                         {244, 2}, {245, 3}, {279, 3}, {280, 4}, {400, 4}};
    for (const auto& [range, index] : cases) EXPECT_EQ(TurretUpgrade::getBgIdx(range), index) << range;
}

TEST_F(TurretUpgradeTest, TheRangeCircleIsTwiceTheReachAcross)
{
    TurretUpgrade* panel = TurretUpgrade::create();
    for (int level = TURRET_LV1; level <= TURRET_LV3; ++level) {
        panel->initRange(TURRET_GOURD, static_cast<TurretLevel>(level));
        const int range = GameGlobal::sharedGlobal().getTurretAttackRange(TURRET_GOURD, level);
        const platform::Sprite* circle = panel->getRangeSprite();
        // The content size ignores scale, so the drawn width is the product of the two. The same
        // panel is reused for all three levels, so its scale must be set afresh by each
        // initRange().
        EXPECT_NEAR(circle->getContentSize().width * circle->getScale(), 2.0f * range, 0.01f) << level;
        EXPECT_TRUE(shows(circle, "upgradeRange" + std::to_string(TurretUpgrade::getBgIdx(range) + 1) + ".png"));
    }
}

TEST_F(TurretUpgradeTest, ButtonsShowTheirPricesAndTheTopLevelNone)
{
    TurretUpgrade* panel = TurretUpgrade::create();
    // The gourd costs 100, 180 and 260.
    panel->initSpriteUpgrade(TURRET_GOURD, TURRET_LV1, 179);
    panel->initSellSprite(TURRET_GOURD, TURRET_LV1);
    EXPECT_EQ(panel->getUpgradePrice(), 180);
    // The refund is 80% of what was spent: 100 for the build gives 80.
    EXPECT_EQ(panel->getSellPrice(), 80);
    EXPECT_TRUE(shows(panel->getUpgradeSprite(), "upgradeIconGray.png"));
    EXPECT_TRUE(labelled(panel->getUpgradeSprite(), "price180.png"));
    EXPECT_TRUE(labelled(panel->getSellSprite(), "price80.png"));
    panel->initSpriteUpgrade(TURRET_GOURD, TURRET_LV1, 180);
    EXPECT_TRUE(shows(panel->getUpgradeSprite(), "upgradeIconNormal.png"));
    EXPECT_TRUE(labelled(panel->getUpgradeSprite(), "price180.png")) << "one label, the old one replaced";

    // At the top level there is nothing left to buy, so the button changes picture and drops its
    // label. Selling now counts all three payments: 80% of 100 + 180 + 260 = 540 is 432.
    panel->initSpriteUpgrade(TURRET_GOURD, TURRET_LV3, 0);
    panel->initSellSprite(TURRET_GOURD, TURRET_LV3);
    EXPECT_TRUE(shows(panel->getUpgradeSprite(), "upgradeTopGray.png"));
    EXPECT_EQ(panel->getUpgradeSprite()->getChildrenCount(), 0u);
    EXPECT_TRUE(labelled(panel->getSellSprite(), "price432.png"));
}

TEST_F(TurretUpgradeTest, EveryPriceAndRefundOfEveryKindHasItsLabel)
{
    for (int type = 0; type < kTurretTypeCount; ++type) {
        TurretUpgrade* panel = TurretUpgrade::create();
        for (int level = TURRET_LV1; level <= TURRET_LV3; ++level) {
            panel->initSpriteUpgrade(static_cast<TurretType>(type), static_cast<TurretLevel>(level), 0);
            panel->initSellSprite(static_cast<TurretType>(type), static_cast<TurretLevel>(level));
            if (level < TURRET_LV3) {
                EXPECT_EQ(panel->getUpgradeSprite()->getChildrenCount(), 1u) << type << " " << level;
            }
            EXPECT_EQ(panel->getSellSprite()->getChildrenCount(), 1u) << type << " " << level;
        }
    }
}

TEST_F(TurretUpgradeTest, ButtonsAnswer29PointsFromTheirCentresAndNot30)
{
    startLevel({TURRET_GOURD});
    TurretBase* gourd = map->attemptPutTurret(freeTile(3, 3), TURRET_GOURD);
    ASSERT_NE(gourd, nullptr);
    map->showTurretUpgrade(gourd->getPosition(), gourd);
    step(10);  // grown to full size
    const Vec2 centre = gourd->getPosition();
    TurretUpgrade* panel = screen.upgrade;
    // Offsets are taken from the button's centre at 70 above the turret, so this point is a corner
    // of its square, 41 above the turret.
    EXPECT_TRUE(panel->isUnderBtnU(centre + Vec2(29, 70 - 29)));
    EXPECT_FALSE(panel->isUnderBtnU(centre + Vec2(30, 70)));
    EXPECT_FALSE(panel->isUnderBtnU(centre + Vec2(0, 70 - 30)));
    EXPECT_TRUE(panel->isUnderBtnR(centre + Vec2(-29, -70 + 29)));
    EXPECT_FALSE(panel->isUnderBtnR(centre + Vec2(0, -70 + 30)));
}

TEST_F(TurretUpgradeTest, BuildUpgradeTwiceAndSellThroughTheMapsTaps)
{
    startLevel({TURRET_GOURD, TURRET_ARROW});
    const Vec2 tile = freeTile(3, 3);
    // Exactly the cost of all three levels: 540 falls to 440 after the build, 260 after the first
    // upgrade and 0 after the second.
    TivTMXTiledMap::_currentCoinNum = 100 + 180 + 260;
    map->handleTouch(tile);
    ASSERT_TRUE(map->isSelectorShown());
    step(10);
    map->handleTouch(screen.selector->getPosition() + screen.selector->getItems()[0]->getPosition());
    ASSERT_EQ(map->getTurretArray().size(), 1u);
    TurretBase* gourd = map->getTurretArray().front();
    EXPECT_EQ(TivTMXTiledMap::_currentCoinNum, 440);
    step(10);
    for (int level = TURRET_LV2; level <= TURRET_LV3; ++level) {
        map->handleTouch(tile);
        ASSERT_TRUE(map->isUpgradeVisible());
        step(10);
        map->handleTouch(tile + Vec2(0, 70));
        // The pointer from the build is still used, as an upgrade raises the level of the same
        // turret. After the sale below it is not touched again.
        EXPECT_EQ(gourd->getTurretLevel(), level);
        step(10);
    }
    EXPECT_EQ(TivTMXTiledMap::_currentCoinNum, 0);
    map->handleTouch(tile);
    step(10);
    EXPECT_EQ(screen.upgrade->getSellPrice(), 432);
    map->handleTouch(tile + Vec2(0, -70));
    EXPECT_EQ(TivTMXTiledMap::_currentCoinNum, 432);
    EXPECT_TRUE(map->getTurretArray().empty());
    EXPECT_EQ(map->tileStateByPos(tile), TILE_TOUCHABLE);
    step(10);
    EXPECT_EQ(screen.upgrade->getPosition(), Vec2(-500, -500)) << "parked once it has shrunk";
}

}  // namespace
