// Building, upgrading and selling through the taps the battle screen hands to the map, the
// selector's and the panel's placement, free placement and the coins each move pays or costs.
#include "battle/support/BuildFixture.h"
#include "battle/support/TraceLines.h"

#include "battle/turrets/TurretBase.h"
#include "data/GameGlobal.h"
#include "platform/sprites/Sprite.h"
#include "platform/trace/Trace.h"
#include "presentation/MusicManager.h"

#include <gtest/gtest.h>

namespace {

using platform::Vec2;
using testsupport::countTraceEvents;

// Plays the player's part by handing points to the map's handleTouch: one tap on a tile opens the
// selector or a turret's panel, and a second tap on an icon or button, whose place the recording
// screen supplies, builds, upgrades or sells. Results are read back from the map, its tiles, the
// screen's counters and the trace. The coin count is static and shared, so tests that depend on it
// set it themselves, mostly just before the tap that matters. Tests of placement rules skip the
// taps and call the map directly.
class BuildTest : public testsupport::BuildFixture {};

// The level counts from zero: 0 is the price of building, 1 and 2 are the prices of the two
// upgrades.
int priceOf(TurretType type, int level = 0) { return GameGlobal::sharedGlobal().getTurretCoinNums(type, level); }

TEST_F(BuildTest, ExactCoinsBuildOnAFreeTileAndLeaveNone)
{
    startBuilding({TURRET_GOURD, TURRET_ARROW});
    const Vec2 tile = freeTile();
    // Having exactly the price shows that the check lets equality through; one coin less is the
    // next test's case.
    TivTMXTiledMap::_currentCoinNum = priceOf(TURRET_ARROW);
    // Opened after the setup, so the events counted below come from the two taps alone.
    platform::Trace::openMemory();
    map->handleTouch(tile + Vec2(20, -25));  // anywhere on the tile
    ASSERT_TRUE(map->isSelectorShown());
    EXPECT_EQ(screen.selector->shown, 1);
    EXPECT_EQ(map->getSelectionMarker()->getPosition(), tile);

    // Icon 1 is the second kind in the list given to startBuilding, the arrow. An offset of 29
    // points each way still hits it, while 30 misses, as a later test shows.
    map->handleTouch(screen.selector->iconAt(1) + Vec2(29, -29));
    const std::vector<std::string> lines = platform::Trace::memoryLines();
    platform::Trace::close();
    ASSERT_EQ(map->getTurretArray().size(), 1u);
    TurretBase* arrow = map->getTurretArray().back();
    EXPECT_EQ(arrow->getTurretType(), TURRET_ARROW);
    EXPECT_EQ(arrow->getPosition(), tile);
    EXPECT_EQ(tileAt(tile), TILE_TURRET);
    EXPECT_EQ(TivTMXTiledMap::_currentCoinNum, 0);
    EXPECT_FALSE(map->isSelectorShown());
    EXPECT_EQ(map->getTurretLevel(), TURRET_LV1);
    EXPECT_EQ(countTraceEvents(lines, "turret_built",
                               {{"turret", "arrow"}, {"price", std::to_string(priceOf(TURRET_ARROW))}}),
              1);
    EXPECT_EQ(countTraceEvents(lines, "coins_changed", {{"coins", "0"}, {"reason", "build"}}), 1);
}

TEST_F(BuildTest, OneCoinShortTheIconIsGreyAndTheSelectorStaysOpen)
{
    startBuilding({TURRET_GOURD, TURRET_ARROW});
    const Vec2 tile = freeTile();
    // The arrow costs 120, so 119 coins would still buy the gourd at 100; only the arrow's icon is
    // refused.
    TivTMXTiledMap::_currentCoinNum = priceOf(TURRET_ARROW) - 1;
    map->handleTouch(tile);
    map->handleTouch(screen.selector->iconAt(1));
    EXPECT_TRUE(map->getTurretArray().empty());
    EXPECT_TRUE(map->isSelectorShown()) << "a greyed icon keeps the selector open";
    EXPECT_EQ(tileAt(tile), TILE_TOUCHABLE);
    EXPECT_EQ(TivTMXTiledMap::_currentCoinNum, priceOf(TURRET_ARROW) - 1);
    EXPECT_EQ(screen.calls.size(), 0u) << "no outcome, no prompt";

    // A kill while it is open re-greys the icons; the cheaper gourd is built.
    const int checks = screen.selector->checks;
    // This brings the count to 120. The open selector must check its prices exactly once for the
    // change.
    map->addCoinNums(1);
    EXPECT_EQ(screen.selector->checks, checks + 1);
    map->handleTouch(screen.selector->iconAt(0));
    ASSERT_EQ(map->getTurretArray().size(), 1u);
    EXPECT_EQ(map->getTurretArray().back()->getTurretType(), TURRET_GOURD);
}

TEST_F(BuildTest, ATapOutsideTheIconsClosesTheSelectorAndBuildsNothing)
{
    startBuilding({TURRET_GOURD});
    const Vec2 tile = freeTile();
    // Plenty of coins, so a lack of them cannot be the reason that nothing is built.
    TivTMXTiledMap::_currentCoinNum = 10000;
    map->handleTouch(tile);
    map->handleTouch(screen.selector->iconAt(0) + Vec2(30, 0));  // 30 points off is outside
    EXPECT_FALSE(map->isSelectorShown());
    EXPECT_TRUE(map->getTurretArray().empty());
    // Closing moves the selector and the marker to places off the map instead of removing them, so
    // both can still be asked for their position.
    EXPECT_EQ(screen.selector->getPosition(), Vec2(-300, -300));
    EXPECT_EQ(map->getSelectionMarker()->getPosition(), Vec2(-100, -100));
    // The next tap reaches the tiles again.
    map->handleTouch(tile);
    EXPECT_TRUE(map->isSelectorShown());
}

TEST_F(BuildTest, TheSelectorOpensBesideItsTileAndInsideTheScreen)
{
    startBuilding({TURRET_GOURD, TURRET_ARROW, TURRET_CLOVER});  // 180 x 70
    struct Case {
        int column, row;
        Vec2 expected;
    };
    // Tiles are 64 points wide. Column 5 has its centre at 352, and half the selector's 180 is
    // taken off to centre it. Column 1 would give 96 - 90 = 6, which is raised to 30; column 12
    // would give 800 - 90 = 710, which is pulled back to 696, and column 13 ends at 706.
    const Case cases[] = {
        {5, 2, {352 - 90, 192 + 10}},         // lower half: above the tile
        {5, 5, {352 - 90, 320 + 10 - 70}},    // upper half: below it
        {1, 2, {30, 192 + 10}},               // the left columns, kept 30 from the edge
        {12, 5, {896 - 180 - 20, 330 - 70}},  // the right columns, pulled back inside
        {13, 2, {896 - 180 - 10, 202}},
    };
    for (const Case& c : cases) {
        // Called directly, so the cases test placement alone and do not depend on what a tap at
        // that tile would open.
        map->showTurretSelector(tileCentre(c.column, c.row));
        EXPECT_EQ(screen.selector->getPosition(), c.expected) << c.column << "," << c.row;
        map->hideTurretList();
    }
}

TEST_F(BuildTest, UpgradesTwiceToLevelThreeAndNoFurther)
{
    startBuilding({TURRET_GOURD});
    TurretBase* gourd = turretAt(freeTile(), TURRET_GOURD);
    const Vec2 at = gourd->getPosition();
    // For the gourd this is 180 + 260 = 440: the first upgrade leaves 260 and the second leaves
    // nothing.
    const int coins = priceOf(TURRET_GOURD, 1) + priceOf(TURRET_GOURD, 2);
    TivTMXTiledMap::_currentCoinNum = coins;
    platform::Trace::openMemory();
    for (int level = TURRET_LV2; level <= TURRET_LV3; ++level) {
        // The tap is off the centre on purpose: the whole tile opens the turret's panel. It has to
        // be opened anew each round because an upgrade closes it.
        map->handleTouch(at + Vec2(-20, 20));
        ASSERT_TRUE(map->isUpgradeVisible());
        map->handleTouch(screen.upgrade->upgradeButton());
        EXPECT_EQ(gourd->getTurretLevel(), level);
        EXPECT_FALSE(map->isUpgradeVisible()) << "an upgrade closes the panel";
    }
    EXPECT_EQ(TivTMXTiledMap::_currentCoinNum, 0);
    // With coins to spare, only the level can be what refuses the third upgrade.
    TivTMXTiledMap::_currentCoinNum = 10000;
    map->handleTouch(at);
    map->handleTouch(screen.upgrade->upgradeButton());
    const std::vector<std::string> lines = platform::Trace::memoryLines();
    platform::Trace::close();
    EXPECT_EQ(gourd->getTurretLevel(), TURRET_LV3);
    EXPECT_TRUE(map->isUpgradeVisible()) << "nothing above level 3; the panel stays";
    EXPECT_EQ(TivTMXTiledMap::_currentCoinNum, 10000);
    // Three presses, two events: the refused one leaves no trace and costs nothing.
    EXPECT_EQ(countTraceEvents(lines, "turret_upgraded"), 2);
    EXPECT_EQ(countTraceEvents(lines, "turret_upgraded", {{"level", "3"}}), 1);
    EXPECT_EQ(countTraceEvents(lines, "coins_changed", {{"reason", "upgrade"}}), 2);
}

TEST_F(BuildTest, TheUpgradeEffectIsGoneWhenItEnds)
{
    startBuilding({TURRET_GOURD});
    TurretBase* gourd = turretAt(freeTile(), TURRET_GOURD);
    TivTMXTiledMap::_currentCoinNum = priceOf(TURRET_GOURD, 1);
    map->handleTouch(gourd->getPosition());
    map->handleTouch(screen.upgrade->upgradeButton());
    ASSERT_EQ(gourd->getTurretLevel(), TURRET_LV2);
    platform::Sprite* effect = map->getBuildEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->isVisible()) << "the arrow and stars play over the turret";
    EXPECT_EQ(effect->getPosition(), gourd->getPosition());
    // The same pointer is asked again after these frames, so the map has to keep the sprite and
    // hide it, not free it.
    step(180);
    EXPECT_FALSE(effect->isVisible()) << "no last picture stays over the turret";
}

TEST_F(BuildTest, AnUpgradeShortOfCoinsKeepsThePanelOpenUntilAKillPaysForIt)
{
    startBuilding({TURRET_GOURD});
    TurretBase* gourd = turretAt(freeTile(), TURRET_GOURD);
    // The upgrade costs 180, so this is 179, and the single coin added below is just enough.
    TivTMXTiledMap::_currentCoinNum = priceOf(TURRET_GOURD, 1) - 1;
    map->handleTouch(gourd->getPosition());
    map->handleTouch(screen.upgrade->upgradeButton());
    EXPECT_EQ(gourd->getTurretLevel(), TURRET_LV1);
    EXPECT_TRUE(map->isUpgradeVisible());
    // The count is taken after the refused press, so the rise by one belongs to the added coin
    // alone.
    const int checks = screen.upgrade->checks;
    map->addCoinNums(1);
    EXPECT_EQ(screen.upgrade->checks, checks + 1) << "the panel re-greys its button";
    map->handleTouch(screen.upgrade->upgradeButton());
    EXPECT_EQ(gourd->getTurretLevel(), TURRET_LV2);
}

TEST_F(BuildTest, SellingRefundsFourFifthsAndFreesTheTileForTheSelector)
{
    startBuilding({TURRET_GOURD});
    TurretBase* gourd = turretAt(freeTile(), TURRET_GOURD, TURRET_LV2);
    const Vec2 at = gourd->getPosition();
    // Starting from zero makes the final count equal to the refund.
    TivTMXTiledMap::_currentCoinNum = 0;
    // Gives the turret a ring before it is sold; without one, the check that the ring goes too
    // would prove nothing.
    map->improveAttackSpeedState();
    ASSERT_EQ(map->getAttackSpeedRings().size(), 1u);
    platform::Trace::openMemory();
    map->handleTouch(at);
    map->handleTouch(screen.upgrade->sellButton());
    const std::vector<std::string> lines = platform::Trace::memoryLines();
    platform::Trace::close();
    // The price of building and the upgrade are both refunded: (100 + 180) * 8 / 10 = 224.
    // Multiplying first keeps the integer division from losing more than the final fraction.
    const int refund = (priceOf(TURRET_GOURD, 0) + priceOf(TURRET_GOURD, 1)) * 8 / 10;
    EXPECT_EQ(TivTMXTiledMap::_currentCoinNum, refund);
    EXPECT_TRUE(map->getTurretArray().empty());
    EXPECT_TRUE(map->getAttackSpeedRings().empty()) << "its ring goes with it";
    EXPECT_FALSE(map->isUpgradeVisible());
    EXPECT_EQ(tileAt(at), TILE_TOUCHABLE);
    EXPECT_EQ(countTraceEvents(lines, "turret_sold", {{"refund", std::to_string(refund)}}), 1);
    map->handleTouch(at);
    EXPECT_TRUE(map->isSelectorShown()) << "the freed tile builds again";
}

TEST_F(BuildTest, SellPricesAreFourFifthsOfWhatWasPaidRoundedDown)
{
    // The gourd costs 100, 180 and 260; the arrow 120, 200, 280 (data/turretcoin.txt).
    struct Case {
        TurretType type;
        TurretLevel level;
        int upgrade, sell;
    };
    // The refund grows with all that was paid: 100 gives 80, 280 gives 224 and 540 gives 432. The
    // upgrade price of 0 at level three means that there is no next level.
    const Case cases[] = {
        {TURRET_GOURD, TURRET_LV1, 180, 80},
        {TURRET_GOURD, TURRET_LV2, 260, 224},
        {TURRET_GOURD, TURRET_LV3, 0, 432},
        {TURRET_CLOVER, TURRET_LV1, 200, 96},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(turretUpgradePrice(c.type, c.level), c.upgrade) << c.type << " " << c.level;
        EXPECT_EQ(turretSellPrice(c.type, c.level), c.sell) << c.type << " " << c.level;
    }
}

TEST_F(BuildTest, ThePanelsButtonsStayClearOfTheMapsEdges)
{
    startBuilding({TURRET_GOURD});
    struct Case {
        int column, row;
        int upgradeSlot, sellSlot;
    };
    // The slots run clockwise from the top: 1 above, 2 right, 3 below, 4 left. A button that would
    // leave the map above or below moves to the right, or to the left in the last column.
    const Case cases[] = {
        {5, 3, 1, 3},   // above and below
        {5, 1, 1, 2},   // near the bottom the refund goes right
        {13, 0, 1, 4},  // or left at the last column
        {5, 6, 2, 3},   // near the top the upgrade goes right
        {13, 6, 4, 3},
    };
    for (const Case& c : cases) {
        // Turrets from earlier rounds stay standing, so each case needs a tile of its own; a taken
        // tile would give null here.
        TurretBase* turret = map->attemptPutTurret(tileCentre(c.column, c.row), TURRET_GOURD);
        ASSERT_NE(turret, nullptr) << c.column << "," << c.row;
        map->showTurretUpgrade(turret->getPosition(), turret);
        EXPECT_EQ(screen.upgrade->upgradeSlot, c.upgradeSlot) << c.column << "," << c.row;
        EXPECT_EQ(screen.upgrade->sellSlot, c.sellSlot) << c.column << "," << c.row;
        EXPECT_EQ(screen.upgrade->getPosition(), turret->getPosition());
        map->hideTurretUpgrade();
    }
}

TEST_F(BuildTest, FreePlacementDrawsFromTheListAndRefusesWhatCannotStand)
{
    startBuilding({});
    const Vec2 tile = freeTile();
    // A kind of -1 asks for a draw from the current list, which startBuilding left empty.
    EXPECT_EQ(map->attemptPutTurret(tile, -1), nullptr) << "an empty list has nothing to draw";
    // The list is returned by reference, so this assignment changes the one the map draws from.
    GameGlobal::sharedGlobal().getCurrentTurretList() = {static_cast<TurretType>(25)};
    EXPECT_EQ(map->attemptPutTurret(tile, -1), nullptr) << "nor has a list of no turret kind";
    GameGlobal::sharedGlobal().getCurrentTurretList() = {TURRET_ROCKET};
    TivTMXTiledMap::_currentCoinNum = 0;
    // With one kind in the list the draw is certain, and the earlier refusals must have left the
    // tile free for it.
    TurretBase* rocket = map->initTurretAfterMapIsReady(tile + Vec2(-30, 30), -1);
    ASSERT_NE(rocket, nullptr);
    EXPECT_EQ(rocket->getTurretType(), TURRET_ROCKET);
    EXPECT_EQ(rocket->getPosition(), tile) << "snapped to the tile's centre";
    EXPECT_EQ(TivTMXTiledMap::_currentCoinNum, 0) << "free";
    EXPECT_EQ(map->attemptPutTurret(tile, TURRET_GOURD), nullptr) << "one turret a tile";
    // One point beyond the left edge, one beyond the right edge at 896 and one above the map.
    for (Vec2 off : {Vec2(-10, 100), Vec2(900, 100), Vec2(100, 600)})
        EXPECT_EQ(map->attemptPutTurret(off, TURRET_GOURD), nullptr) << off.x << "," << off.y;
}

TEST_F(BuildTest, TapsOffTheMapOrWithoutATurretOpenNothing)
{
    startBuilding({TURRET_GOURD});
    // Counting children catches a stray indicator that neither visibility check would notice.
    const std::size_t children = map->getChildrenCount();
    for (Vec2 p : {Vec2(-40, 200), Vec2(900, 200), Vec2(400, -5), Vec2(400, 515)}) map->handleTouch(p);
    EXPECT_EQ(map->getChildrenCount(), children) << "no indicator for a tap in a letterbox bar";
    EXPECT_FALSE(map->isSelectorShown());
    EXPECT_FALSE(map->isUpgradeVisible());
}

TEST_F(BuildTest, EnemiesPayByKindAndHealthAndShowTheirCoins)
{
    startBuilding({TURRET_GOURD});
    struct Case {
        EnemyType type;
        float health;
        int coins;
    };
    // For kind 1 the amounts fit a twentieth of the health, held between 15 and 260: 250 gives
    // 12.5 and pays 15, 2000 pays 100, and 5220 gives 261 and pays 260. Kinds 20 and 26 do not
    // follow this: 100 health pays 260 and 3000 pays 320.
    const Case cases[] = {{1, 250, 15}, {1, 2000, 100}, {1, 20 * 261, 260}, {20, 100, 260}, {26, 3000, 320}};
    for (const Case& c : cases) {
        Enemy* enemy = enemyAt({400, 300}, c.health);
        enemy->setEnemyType(c.type);
        // Set again after the kind, so that the payment is judged against the case's own health.
        enemy->setHP(c.health);
        TivTMXTiledMap::_currentCoinNum = 0;
        const std::size_t children = map->getChildrenCount();
        map->addCoinNumByEnemyType(enemy);
        EXPECT_EQ(TivTMXTiledMap::_currentCoinNum, c.coins) << c.type << " " << c.health;
        ASSERT_EQ(map->getChildrenCount(), children + 1);
        // The reference keeps the node alive after the map drops it, so that its parent can still
        // be read below.
        platform::RefPtr<platform::Node> display(map->getChildren().back());
        // One sprite a digit, the plus and the coin.
        EXPECT_EQ(display->getChildrenCount(), std::to_string(c.coins).size() + 2);
        EXPECT_EQ(display->getLocalZOrder(), 600);
        step(50);
        EXPECT_EQ(display->getParent(), nullptr) << "the display is gone after 0.8 s";
    }
}

TEST_F(BuildTest, SellingTheLastBurningBeamTurretStopsItsLoop)
{
    startBuilding({TURRET_ELECTRONIC_BALL, TURRET_FIRE_GOURD});
    struct Case {
        TurretType type;
        bool (MusicManager::*loopOn)() const;
    };
    const Case cases[] = {{TURRET_ELECTRONIC_BALL, &MusicManager::isElectronicBallLoopOn},
                          {TURRET_FIRE_GOURD, &MusicManager::isFireGourdLoopOn}};
    for (const Case& c : cases) {
        TurretBase* turret = turretAt({416, 224}, c.type);
        ASSERT_NE(turret, nullptr);
        // The enemy stands 66 points above the turret, with so much health that the beam cannot
        // finish it; the loop must then stop because of the sale and not because the target died.
        Enemy* enemy = enemyAt({416, 290}, 1e9f);
        ASSERT_TRUE(stepUntil([&] { return (MusicManager::sharedMusic()->*c.loopOn)(); }, 300)) << c.type;
        map->handleTouch(turret->getPosition());
        map->handleTouch(screen.upgrade->sellButton());
        ASSERT_TRUE(map->getTurretArray().empty());
        // The loop may take a frame or two to stop after the sale, but no longer.
        step(2);
        EXPECT_FALSE((MusicManager::sharedMusic()->*c.loopOn)()) << c.type << ": the loop outlived its turret";
        // Clears the enemy away before the next kind is placed on the same tile, so that the old
        // target does not carry over into its round.
        enemy->destroy();
        step(60);
    }
}

}  // namespace
