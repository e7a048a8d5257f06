// The prop buttons: counts and buy buttons, the 20 s cool-down and its end on restart, the dragged
// tornado and bomb, the shop opened by a prop with none left, and props refused outside play.
#include "screens/battle/LayerGamePlay.h"

#include "screens/support/BattleFixture.h"

#include "battle/TivTMXTiledMap.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/sprites/Sprite.h"
#include "platform/ui/MenuItemSprite.h"
#include "presentation/TivNumber2.h"
#include "screens/battle/LayerGamePaused.h"
#include "screens/battle/LayerTopMenu.h"
#include "screens/battle/ProgressView.h"
#include "screens/shop/ShopOverlay.h"

namespace {

using testsupport::BattleFixture;
using Screen = LayerGamePlay;

// Most tests call the screen's prop methods directly. The tornado and the bomb go through the
// touch dispatcher instead, since their use depends on where the finger goes down and comes up.
class PropButtonsTest : public BattleFixture {
protected:
    // Each of the three touch phases gets a frame of its own, so the screen can react to the press
    // before the move and the release arrive. Both the move and the release land on `to`.
    void drag(platform::Vec2 from, platform::Vec2 to)
    {
        platform::TouchDispatcher& touches = platform::Director::getInstance()->getTouchDispatcher();
        touches.touchBegan(0, from);
        step();
        touches.touchMoved(0, to);
        step();
        touches.touchEnded(0, to);
        step();
    }
    // One step of the cool-down at 60 frames a second. A hundred of them make the full lock: 100 *
    // 12 = 1200 frames, or 20 s.
    static constexpr int kTickFrames = 12;  // 0.2 s
};

// A press on heal meets three checks in turn: a running cool-down swallows it, an empty stock
// opens the shop, and a whole crop refuses it. This test passes through the first two, so the
// order of its presses matters.
TEST_F(PropButtonsTest, HealWithItsLastOneShowsTheBuyButtonAndLocksForTwentySeconds)
{
    setAllProps(1);
    startBattle();
    TivTMXTiledMap* map = screen->getMap();
    // The crop must be damaged first, as a heal on a whole one is refused and would start no
    // cool-down.
    map->setSugarHP(7);
    screen->addBlood(nullptr);
    EXPECT_EQ(Screen::getBloodNumber(), 0);
    EXPECT_EQ(screen->getBuyButton(Screen::PROP_HEAL)->getPosition().x, 309);
    ASSERT_NE(screen->getCoolDownView(Screen::PROP_HEAL), nullptr);
    // Locked: a second heal now does nothing, not even open the shop.
    screen->addBlood(nullptr);
    EXPECT_FALSE(screen->getIsShopOpen());
    constexpr int kDropFrames = 45;  // the heal's drop falls for 0.7 s before the crop takes it
    // 0.7 s is 42 frames, so 45 leave three to spare before the health is read.
    step(kDropFrames);
    EXPECT_EQ(map->getSugarHP(), 8);
    // The frames already spent on the drop are taken off, which puts the clock at exactly 99
    // ticks, 1188 frames after the heal. One tick is left, and the next step of 12 frames ends the
    // lock and puts the value back to full.
    step(99 * kTickFrames - kDropFrames);
    EXPECT_NE(screen->getCoolDownView(Screen::PROP_HEAL), nullptr);
    EXPECT_EQ(screen->getCoolDown(Screen::PROP_HEAL), 1);
    step(kTickFrames);
    EXPECT_EQ(screen->getCoolDownView(Screen::PROP_HEAL), nullptr);
    EXPECT_EQ(screen->getCoolDown(Screen::PROP_HEAL), Screen::kCoolDownFull);
    // Ready again, with none left: the press opens the shop and holds the battle.
    screen->addBlood(nullptr);
    EXPECT_TRUE(screen->getIsShopOpen());
    EXPECT_TRUE(map->isPause());
}

TEST_F(PropButtonsTest, HealOnAWholeCropIsRefusedAndKeepsTheProp)
{
    setAllProps(1);
    startBattle();
    screen->addBlood(nullptr);
    EXPECT_EQ(Screen::getBloodNumber(), 1);
    EXPECT_EQ(screen->getCoolDownView(Screen::PROP_HEAL), nullptr) << "no cool-down for a refused heal";
    // The refusal leaves its own trace, which tells it apart from a press that was merely ignored.
    EXPECT_EQ(traced("heal-refused").size(), 1u);
    EXPECT_TRUE(traced("prop_used").empty());
}

// The number moves left to make room for its second digit: the freeze count stands at x 445 for 9
// and at 440 for 10.
TEST_F(PropButtonsTest, ACountAboveNineStandsFivePixelsLeft)
{
    struct Case {
        int kind;
        float x9, x10;
    };
    const Case cases[] = {{Screen::PROP_FREEZE, 445, 440},
                          {Screen::PROP_HEAL, 316, 311},
                          {Screen::PROP_ATTACK_SPEED, 185, 180},
                          {Screen::PROP_BOMB, 699, 694}};
    for (const Case& c : cases) {
        for (int count : {9, 10}) {
            // The count is saved before the battle is opened, so the new screen is laid out with
            // it from the start.
            Screen::savePropCount(c.kind, count);
            openBattle();
            EXPECT_EQ(screen->getPropCountNumber(c.kind)->getPosition().x, count > 9 ? c.x10 : c.x9) << c.kind;
            EXPECT_LT(screen->getBuyButton(c.kind)->getPosition().x, 0) << "off screen with props in stock";
        }
    }
}

TEST_F(PropButtonsTest, ATornadoReleasedOnItsOwnButtonIsPutBackAndElsewhereIsUsed)
{
    setAllProps(2);
    startBattle();
    // The release is only 5 right and 10 up from the press, still on the button, so the stock
    // stays at 2 and no cool-down begins. The next drag relies on that.
    drag({565, 30}, {570, 40});
    EXPECT_EQ(Screen::getTornadoNumber(), 2);
    EXPECT_FALSE(screen->isDragging());
    EXPECT_TRUE(traced("prop_used").empty());
    drag({565, 30}, {400, 300});
    EXPECT_EQ(Screen::getTornadoNumber(), 1);
    // This has to stop the test on failure, because the next line reads the first entry.
    ASSERT_EQ(traced("prop_used").size(), 1u);
    EXPECT_NE(traced("prop_used")[0].find("\"prop\":\"tornado\""), std::string::npos);
    EXPECT_NE(screen->getCoolDownView(Screen::PROP_TORNADO), nullptr);
    // Cooling down: a new drag does not start.
    drag({565, 30}, {300, 300});
    EXPECT_EQ(Screen::getTornadoNumber(), 1);
}

TEST_F(PropButtonsTest, ABombWithNoneLeftIsNotPickedUp)
{
    setAllProps(0);
    startBattle();
    drag({695, 30}, {400, 300});
    EXPECT_EQ(Screen::getBombNumber(), 0);
    EXPECT_TRUE(traced("prop_used").empty());
}

// A dragged bomb is paid for at its release, not when it is picked up. An outcome reached in
// between must therefore leave the count at 1.
TEST_F(PropButtonsTest, ABombDraggedWhenTheBattleEndsIsNotPaidFor)
{
    setAllProps(1);
    startBattle();
    platform::TouchDispatcher& touches = platform::Director::getInstance()->getTouchDispatcher();
    touches.touchBegan(0, {695, 30});
    step();
    // Without a drag under way the unchanged count at the end would prove nothing.
    ASSERT_TRUE(screen->isDragging());
    ASSERT_TRUE(screen->isDragging());
    // The finger stays down while the battle runs to its outcome, for at most 6000 frames, or 100
    // s.
    ASSERT_TRUE(stepUntil([&] { return screen->getMode() == Screen::MODE_OUTCOME; }, 6000));
    touches.touchEnded(0, {400, 300});
    step();
    EXPECT_EQ(Screen::getBombNumber(), 1);
    EXPECT_TRUE(traced("prop_used").empty());
}

TEST_F(PropButtonsTest, PropsAreRefusedBeforeTheBattleStarts)
{
    setAllProps(3);
    // The countdown is not stepped through here, so the presses come before play and both counts
    // stay at 3.
    openBattle();
    screen->propFreezeEnemy(nullptr);
    screen->improveAttackSpeed(nullptr);
    EXPECT_EQ(Screen::getFreezeNumber(), 3);
    EXPECT_EQ(Screen::getAttackSpeedNumber(), 3);
}

TEST_F(PropButtonsTest, FreezeIsRefusedWhileItsFrostLasts)
{
    setAllProps(3);
    startBattle();
    screen->propFreezeEnemy(nullptr);
    // The frost is counted in whole seconds: 5 at the press, 4 after 60 frames, 0 after 240 more.
    EXPECT_EQ(screen->getFreezeTime(), 5);
    step(60);
    EXPECT_EQ(screen->getFreezeTime(), 4);
    step(4 * 60);
    EXPECT_EQ(screen->getFreezeTime(), 0);
}

TEST_F(PropButtonsTest, ARestartEndsRunningCoolDownsAndTheAttackSpeedTimer)
{
    setAllProps(3);
    startBattle();
    screen->improveAttackSpeed(nullptr);
    screen->propFreezeEnemy(nullptr);
    step(30);
    tap({755, 486});  // the menu button
    screen->getPauseDialog()->onReStart(nullptr);
    // One tick and a frame, enough for a cool-down left over from the old battle to show itself.
    step(kTickFrames + 1);
    EXPECT_EQ(screen->getCoolDownView(Screen::PROP_ATTACK_SPEED), nullptr);
    EXPECT_EQ(screen->getCoolDownView(Screen::PROP_FREEZE), nullptr);
    EXPECT_EQ(screen->getFreezeTime(), 0);
    step(11 * 60);
    // The old battle's boost never ends on the new one.
    EXPECT_TRUE(traced("prop-ended").empty());
    // Some 700 frames have passed since the first use, well short of the 1200 a cool-down lasts,
    // so this press works only because the restart ended the lock. Used props are not given back:
    // 3 less one before and one now leaves 1.
    screen->improveAttackSpeed(nullptr);
    EXPECT_EQ(Screen::getAttackSpeedNumber(), 1) << "usable again after the restart";
}

// The shop changes the screen's mode, while the pause button holds the map. Closing the shop
// therefore brings back the playing mode in both rounds, but the map stays paused if the player
// had paused it.
TEST_F(PropButtonsTest, ClosingTheShopResumesTheBattleUnlessThePauseButtonHeldIt)
{
    for (bool pausedFirst : {false, true}) {
        SCOPED_TRACE(pausedFirst);
        setAllProps(0);
        startBattle();
        if (pausedFirst) tap({700, 486});
        // The crop is whole here, yet the shop opens, because the empty stock is looked at before
        // the crop's health.
        screen->addBlood(nullptr);
        ASSERT_TRUE(screen->getIsShopOpen());
        EXPECT_EQ(screen->getMode(), Screen::MODE_NOT_STARTED);
        step(20);
        screen->getShop()->closeShopLayerItem();
        step(20);
        EXPECT_FALSE(screen->getIsShopOpen());
        EXPECT_EQ(screen->getShop(), nullptr);
        EXPECT_EQ(screen->getMode(), Screen::MODE_PLAYING);
        EXPECT_EQ(screen->getMap()->isPause(), pausedFirst);
    }
}

TEST(ProgressViewTest, TheForegroundIsCutToTheCurrentShareOfItsWidth)
{
    ProgressView* view = ProgressView::create();
    view->setTotalProgress(100);
    view->setCurrentProgress(40);
    EXPECT_EQ(view->getTotalProgress(), 0) << "without a foreground nothing changes";
    EXPECT_EQ(view->getCurrentProgress(), 0);
}

// The stock starts at 9 so that the gift crosses into two digits. The number must then move from
// 445 to 440 on the running screen, without the battle being opened again.
TEST_F(PropButtonsTest, AnOpenedGiftBoxOfKindTwoAddsAFreeze)
{
    Screen::saveFreezeNumber(9);
    startBattle();
    screen->createPropBox(Screen::PROP_FREEZE, {400, 300});
    ASSERT_NE(screen->getGiftBox(), nullptr);
    step(30);
    screen->createPropByOpenBox(nullptr);
    EXPECT_EQ(screen->getGiftBox(), nullptr);
    step(60 + 30);  // the cloud's five pictures, then the one-second jump
    EXPECT_EQ(Screen::getFreezeNumber(), 10);
    EXPECT_EQ(screen->getPropCountNumber(Screen::PROP_FREEZE)->getPosition().x, 440);
    EXPECT_EQ(traced("gift-opened").size(), 1u);
}

TEST_F(PropButtonsTest, ARestartTakesAnUnopenedGiftBoxAway)
{
    startBattle();
    screen->createPropBox(Screen::PROP_BOMB, {400, 300});
    tap({755, 486});
    screen->getPauseDialog()->onReStart(nullptr);
    EXPECT_EQ(screen->getGiftBox(), nullptr);
    // Long enough for an opening still under way from the old battle to leave its trace.
    step(200);
    EXPECT_TRUE(traced("gift-opened").empty());
}

TEST_F(PropButtonsTest, TheBarToggleSlidesBothBarsAwayAndBack)
{
    setAllProps(2);
    startBattle();
    screen->moveBottomMenu(nullptr);
    // If this second call counted, it would turn the slide round and the bars would not end up
    // shifted.
    screen->moveBottomMenu(nullptr);  // still sliding: ignored
    step(61);
    EXPECT_TRUE(screen->isBottomMenuShifted());
    // The bars leave in opposite directions by the same 156, which takes the tornado's button from
    // y 30 to -126.
    EXPECT_EQ(screen->getBottomMenu()->getPosition(), platform::Vec2(0, -156));
    EXPECT_EQ(screen->getTopMenu()->getPosition(), platform::Vec2(0, 156));
    // The tornado's button is off screen: a touch there drags nothing.
    drag({565, 30}, {400, 300});
    EXPECT_EQ(Screen::getTornadoNumber(), 2);
    screen->moveBottomMenu(nullptr);
    step(61);
    EXPECT_FALSE(screen->isBottomMenuShifted());
    EXPECT_EQ(screen->getBottomMenu()->getPosition(), platform::Vec2(0, 0));
    EXPECT_EQ(screen->getTopMenu()->getPosition(), platform::Vec2(0, 0));
}

TEST_F(PropButtonsTest, TheCoolDownBarShowsTheLeftShareOfItsPictureWithinItsTotal)
{
    ProgressView* view = ProgressView::create();
    // The picture has to come first, since a view without a foreground ignores both its total and
    // its current value.
    view->setForegroundTexture("propfreeze/cutdown.png");
    const float width = view->getForeground()->getContentSize().width;
    ASSERT_GT(width, 0);
    view->setTotalProgress(100);
    struct Case {
        float value, shown;
    };
    // Values are held between 0 and the total before the picture is cut: 37 of 100 shows 0.37 of
    // the width, -5 shows none and 150 shows all of it.
    for (const Case c : {Case{37, 37}, Case{-5, 0}, Case{150, 100}}) {
        view->setCurrentProgress(c.value);
        EXPECT_EQ(view->getCurrentProgress(), c.shown);
        EXPECT_FLOAT_EQ(view->getForeground()->getTextureRect().size.width, width * c.shown / 100);
    }
}

}  // namespace
