// The turret selector: its layout by the number of kinds, grey icons for what the coins do not
// pay, and which touch picks which icon.
#include "screens/battle/BattleOverlayScreen.h"

#include "platform/sprites/Sprite.h"
#include "screens/battle/TurretSelectorItem.h"

#include <gtest/gtest.h>

namespace {

using platform::Vec2;

// Checks the turret selector both bare, given a list of kinds for its layout, and opened over a
// tile of a started level for its grey states and touch picking. Coins come from the map's static
// count, set before opening because opening reads it. Touch points add an icon's position to the
// selector's own, so they are taken after it is placed. The last tests build single items and look
// at their children.
class TurretSelectorTest : public testsupport::BattleOverlayFixture {};

// The level 1 price serves both as the coin threshold for grey icons and as the number in the
// label's frame name.
int priceOf(TurretType type) { return GameGlobal::sharedGlobal().getTurretCoinNums(type, TURRET_LV1); }

TEST_F(TurretSelectorTest, LaysOutOneRowUpToFourAndTwoRowsOfFourBeyond)
{
    struct Case {
        std::vector<TurretType> list;
        platform::Size size;
        std::vector<Vec2> centres;
    };
    // Centres start at 35 and stand 60 apart; the size is 60 per column by 70 per row, so three
    // kinds give 180 by 70. With five, the first four fill the upper row at y 105 and the fifth
    // starts the lower.
    const Case cases[] = {
        {{TURRET_GOURD, TURRET_CLOVER, TURRET_ARROW}, {180, 70}, {{35, 35}, {95, 35}, {155, 35}}},
        {{TURRET_GOURD, TURRET_CLOVER, TURRET_ARROW, TURRET_BUBBLE, TURRET_ROCKET},
         {240, 140},
         {{35, 105}, {95, 105}, {155, 105}, {215, 105}, {35, 35}}},
    };
    for (const Case& c : cases) {
        TurretSelector* selector = TurretSelector::create();
        selector->initTurretItemList(c.list);
        EXPECT_EQ(selector->getContentSize(), c.size);
        EXPECT_EQ(selector->getTurretItemNum(), static_cast<int>(c.list.size()));
        ASSERT_EQ(selector->getItems().size(), c.centres.size());
        for (std::size_t i = 0; i < c.centres.size(); ++i) {
            EXPECT_EQ(selector->getItems()[i]->getPosition(), c.centres[i]) << i;
            EXPECT_EQ(selector->getItems()[i]->getTurretType(), c.list[i]);
        }
    }
}

TEST_F(TurretSelectorTest, AnIconIsGreyOneCoinBelowItsPriceAndBuildsNothing)
{
    startLevel({TURRET_GOURD, TURRET_ARROW});
    TurretSelector* selector = screen.selector;
    ASSERT_NE(selector, nullptr);
    TivTMXTiledMap::_currentCoinNum = priceOf(TURRET_ARROW) - 1;
    map->showTurretSelector(freeTile(3, 2));
    const Vec2 arrowIcon = selector->getPosition() + selector->getItems()[1]->getPosition();
    EXPECT_TRUE(selector->getItems()[1]->isGrayable());
    EXPECT_FALSE(selector->getItems()[0]->isGrayable());
    EXPECT_EQ(selector->getTurretType(arrowIcon), TurretSelectorView::kNoTurret);
    // The map's count is still one coin short here, so check() goes by the amount passed in, and a
    // price met exactly is enough.
    selector->check(priceOf(TURRET_ARROW));
    EXPECT_FALSE(selector->getItems()[1]->isGrayable());
    EXPECT_EQ(selector->getTurretType(arrowIcon), TURRET_ARROW);
}

TEST_F(TurretSelectorTest, ATouchWithin29PointsPicksAnIconAnd30DoesNot)
{
    startLevel({TURRET_GOURD, TURRET_ARROW});
    // Pays for both icons, so a refused touch is down to distance and not to price.
    TivTMXTiledMap::_currentCoinNum = 10000;
    map->showTurretSelector(freeTile(3, 2));
    TurretSelector* selector = screen.selector;
    const Vec2 icon = selector->getPosition() + selector->getItems()[0]->getPosition();
    // Off by 29 on both axes is about 41 in a straight line: the reach is a square, not a circle.
    EXPECT_EQ(selector->getTurretType(icon + Vec2(29, 29)), TURRET_GOURD);
    EXPECT_EQ(selector->getTurretType(icon + Vec2(-29, -29)), TURRET_GOURD);
    for (Vec2 off : {Vec2(-30, 0), Vec2(0, 30), Vec2(0, -30)}) {
        EXPECT_FALSE(selector->isUnderSomeOneTurret(icon + off)) << off.x << "," << off.y;
        EXPECT_EQ(selector->getTurretType(icon + off), TurretSelectorView::kNoTurret);
    }
    EXPECT_EQ(selector->getTurretType(icon + Vec2(30, 0)), TurretSelectorView::kNoTurret) << "between the two";
    EXPECT_EQ(selector->getTurretType(icon + Vec2(31, 0)), TURRET_ARROW) << "29 left of the next icon";
}

TEST_F(TurretSelectorTest, OpeningShowsTheGreyStatesOfTheCoinsNow)
{
    startLevel({TURRET_ARROW});
    TurretSelector* selector = screen.selector;
    TivTMXTiledMap::_currentCoinNum = 0;
    const Vec2 tile = freeTile(3, 2);
    map->showTurretSelector(tile);
    EXPECT_TRUE(selector->getItems()[0]->isGrayable());
    map->hideTurretList();
    step(10);
    EXPECT_EQ(selector->getPosition(), Vec2(-300, -300)) << "parked once the icons have shrunk";
    // The coins change while the selector is closed and no check() follows, so opening itself has
    // to redo the grey state.
    TivTMXTiledMap::_currentCoinNum = priceOf(TURRET_ARROW);
    map->showTurretSelector(tile);
    EXPECT_FALSE(selector->getItems()[0]->isGrayable());
    step(10);
    EXPECT_FLOAT_EQ(selector->getItems()[0]->getScale(), 1.0f);
    EXPECT_NE(selector->getPosition(), Vec2(-300, -300));
}

TEST_F(TurretSelectorTest, EveryKindHasItsTwoIconsAndItsPrice)
{
    for (int type = 0; type < kTurretTypeCount; ++type) {
        TurretSelectorItem* item = TurretSelectorItem::create();
        item->initTurretByType(static_cast<TurretType>(type));
        EXPECT_EQ(item->getChildrenCount(), 3u) << type << ": colour and grey icon and price label";
        ASSERT_NE(item->getPriceLabel(), nullptr) << type;
        EXPECT_TRUE(
            item->getPriceLabel()->isFrameDisplayed(platform::SpriteFrameCache::getInstance()->getSpriteFrameByName(
                "price" + std::to_string(priceOf(static_cast<TurretType>(type))) + ".png")));
    }
}

TEST_F(TurretSelectorTest, AnItemOfNoTurretKindStaysEmpty)
{
    TurretSelectorItem* item = TurretSelectorItem::create();
    // The cast forces in a number that is no kind; the item must then add neither icons nor label.
    item->initTurretByType(static_cast<TurretType>(18));
    EXPECT_EQ(item->getChildrenCount(), 0u);
    EXPECT_FALSE(item->isGrayable());
}

}  // namespace
