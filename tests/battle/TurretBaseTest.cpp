// The turret base: the choice of a target (nearest, ties, focus reach), the reload arithmetic of
// game speed and the attack-speed prop, the cadence and pause, the upgrade icon.
#include "battle/support/TraceLines.h"
#include "battle/support/TurretFixture.h"

#include "battle/bullets/BulletBase.h"
#include "battle/units/Obstacle.h"
#include "data/GameGlobal.h"
#include "platform/sprites/Sprite.h"
#include "platform/trace/Trace.h"

#include <gtest/gtest.h>

namespace {

using platform::Vec2;

// Checks the logic that the turret kinds share, with turrets on one fixed tile and enemies placed
// by offset from it, so that distances are exact numbers. Some tests ask the turret directly for
// its target or reload time without a frame passing; others step frames and count shots in the
// trace. Choosing a target also updates the turret's current target and its focus flag, which is
// why those are read after getBulletTargetPos. Double speed is kept in the shared GameGlobal and
// the focus on the map, so both outlast a single call and have to be set before it.
const Vec2 kTurretTile(416, 224);

class TurretBaseTest : public testsupport::TurretFixture {
protected:
    // The tests begin in a running battle. One that needs another map takes this one down and
    // calls startBattle again.
    void SetUp() override
    {
        TurretFixture::SetUp();
        startBattle();
    }
};

TEST_F(TurretBaseTest, NearestLiveEnemyInTheRangePlus35WinsAndTheEarlierOneOnATie)
{
    TurretBase* gourd = turretAt(kTurretTile, TURRET_GOURD);  // range 120: reach 155
    // The offsets below are built on 120 + 35 = 155, so a changed range table should fail here
    // rather than in the cases.
    ASSERT_EQ(gourd->getAttackRange(), 120);
    struct Case {
        const char* what;
        std::vector<Vec2> offsets;
        int chosen;  // index into offsets, -1 for none
    };
    // The limit is inclusive: 155 is chosen and 156 is not. On a tie the order of creation
    // decides, which is why the offsets are listed in that order.
    const Case cases[] = {
        {"just beyond the reach", {{156, 0}, {0, -200}}, -1},
        {"exactly at the reach", {{155, 0}}, 0},
        {"the nearer of two", {{100, 0}, {0, 50}}, 1},
        {"a tie keeps the earlier", {{-90, 0}, {90, 0}}, 0},
    };
    for (const Case& c : cases) {
        std::vector<Enemy*> enemies;
        for (Vec2 offset : c.offsets) enemies.push_back(enemyAt(kTurretTile + offset));
        EXPECT_EQ(gourd->getTargetEnemy(), c.chosen < 0 ? nullptr : enemies[static_cast<std::size_t>(c.chosen)])
            << c.what;
        // The turret and the map are reused for the next case, and a dead enemy left in place must
        // not win there.
        for (Enemy* enemy : enemies) enemy->setState(STATUS_DEAD);  // out of the choice from now on
    }
}

TEST_F(TurretBaseTest, FocusEnemyIsShotWithinTheRangePlus35AndOtherwiseTheNearestEnemy)
{
    TurretBase* gourd = turretAt(kTurretTile, TURRET_GOURD);
    Enemy* nearby = enemyAt(kTurretTile + Vec2(0, 60));
    Enemy* focus = enemyAt(kTurretTile + Vec2(0, 155));
    map->setFocusEnemy(focus);
    EXPECT_EQ(gourd->getBulletTargetPos(), focus->getPosition());
    EXPECT_TRUE(gourd->isTargetFocus());
    // One point past 155. The map still has its focus enemy; the turret merely passes over it and
    // falls back to the nearest one.
    focus->setPosition(kTurretTile + Vec2(0, 156));
    EXPECT_EQ(gourd->getBulletTargetPos(), nearby->getPosition());
    EXPECT_FALSE(gourd->isTargetFocus());
    EXPECT_EQ(gourd->getCurrentTarget(), nearby);
    // The shot at the nearer enemy is an ordinary bullet, not a focus one.
    ASSERT_TRUE(stepUntil([&] { return countBullets(TURRET_GOURD) > 0; }));
    EXPECT_FALSE(map->getBulletArray().back()->getConvergeable());
}

TEST_F(TurretBaseTest, FocusObstacleInRangeIsShotAtItsCentreWithNoTargetEnemy)
{
    // Takes down the map from SetUp and clears the pointer, then runs one frame without a map
    // before the new battle starts.
    map->removeFromParent();
    map = nullptr;
    step(1);
    startBattle("serpentine_obstacles.tmx");
    Obstacle* flower = nullptr;
    for (Obstacle* o : map->getObstacleArray())
        if (o->getObstacleType() == obstacleTypeByName("flower")) flower = o;
    ASSERT_NE(flower, nullptr);
    TurretBase* gourd = turretAt(kTurretTile, TURRET_GOURD);
    enemyAt(kTurretTile + Vec2(0, 60));  // nearer, but not the focus
    map->setFocusObstacle(flower);
    const platform::Rect r = flower->getRect();
    // An obstacle is aimed at by the middle of its rectangle, where an enemy is aimed at by its
    // position.
    EXPECT_EQ(gourd->getBulletTargetPos(), Vec2(r.getMidX(), r.getMidY()));
    EXPECT_TRUE(gourd->isTargetFocus());
    // An obstacle is no enemy, so the current target is null even though the turret has something
    // to shoot at. Code reading it has to allow for null while the focus flag is set.
    EXPECT_EQ(gourd->getCurrentTarget(), nullptr);
    ASSERT_TRUE(stepUntil([&] { return countBullets(TURRET_GOURD) > 0; }, 20));
    BulletBase* shot = map->getBulletArray().back();
    EXPECT_TRUE(shot->getConvergeable());
    EXPECT_EQ(shot->getConvergeTarget(), flower);
}

TEST_F(TurretBaseTest, FocusObstacleCountsWhenItsRectangleTouchesTheRangeCircle)
{
    TurretBase* gourd = turretAt(kTurretTile, TURRET_GOURD);  // range 120, without the 35
    struct Case {
        platform::Rect rect;
        bool meets;
    };
    // What counts is the distance from the turret to the nearest point of the rectangle. The
    // corner at (80, 80) is 113 away and inside 120; the one at (90, 90) is 127 away and outside,
    // although 90 is below 120 on both axes.
    const Case cases[] = {
        {{kTurretTile.x + 120, kTurretTile.y - 10, 40, 20}, true},   // its left edge on the circle
        {{kTurretTile.x + 121, kTurretTile.y - 10, 40, 20}, false},  // one point beyond
        {{kTurretTile.x + 80, kTurretTile.y + 80, 40, 40}, true},    // corner at 113 points
        {{kTurretTile.x + 90, kTurretTile.y + 90, 40, 40}, false},   // corner at 127 points
        {{kTurretTile.x - 10, kTurretTile.y - 10, 20, 20}, true},    // the turret inside it
    };
    for (const Case& c : cases)
        EXPECT_EQ(gourd->isRoundIntersectRectangle(kTurretTile, c.rect), c.meets)
            << c.rect.origin.x << "," << c.rect.origin.y;
}

TEST_F(TurretBaseTest, ReloadFramesFollowDoubleSpeedAndTheAttackSpeedProp)
{
    // The toxic turret's delay is 1.0 s at level 1 and 0.9 s at level 2.
    struct Case {
        bool doubleSpeed, prop;
        int frames;
    };
    // 1.0 s is 60 frames. Double speed and the prop each halve that, and together they give 60 / 2
    // / 2 = 15.
    const Case cases[] = {{false, false, 60}, {true, false, 30}, {false, true, 30}, {true, true, 15}};
    // One tile per case, because the turrets of the earlier cases stay on the map.
    const Vec2 tiles[] = {{416, 224}, {416, 32}, {608, 32}, {736, 32}};
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Set before the turret is placed, so it is already in force when the reload frames are
        // worked out.
        GameGlobal::sharedGlobal().setSpeedable(c.doubleSpeed);
        TurretBase* toxic = turretAt(tiles[i], TURRET_TOXIC);
        ASSERT_NE(toxic, nullptr);
        if (c.prop) toxic->changeToSpeed2xProp();
        EXPECT_EQ(toxic->getReloadFrames(), c.frames) << c.doubleSpeed << c.prop;
    }
    // GameGlobal is one shared object, so the double speed of the last case is switched off here
    // instead of being left on.
    GameGlobal::sharedGlobal().setSpeedable(false);
}

TEST_F(TurretBaseTest, UpgradeDuringThePropKeepsTheHalfAndThePropsEndRestoresTheNewLevel)
{
    TurretBase* boosted = turretAt(kTurretTile, TURRET_TOXIC);
    boosted->changeToSpeed2xProp();
    boosted->setTurretLevel(TURRET_LV2);
    // 0.9 s is 54 frames, and half of that is 27. The boost is applied to the new level's delay
    // and not lost in the upgrade.
    EXPECT_EQ(boosted->getReloadFrames(), 27) << "0.9 s halved";
    TurretBase* builtDuringProp = turretAt({416, 32}, TURRET_TOXIC);
    boosted->changeToSpeed1xProp();
    // The prop's end also reaches turrets that were never boosted. Doubling blindly would give 120
    // frames here, so the turret has to know whether it was sped up.
    builtDuringProp->changeToSpeed1xProp();
    EXPECT_EQ(boosted->getReloadFrames(), 54);
    EXPECT_FLOAT_EQ(boosted->getAttackDelay(), 0.9f);
    EXPECT_EQ(builtDuringProp->getReloadFrames(), 60) << "never sped up, so not slowed down either";
}

TEST_F(TurretBaseTest, SearchingTriesEveryFrameEngagedOnceAReloadAndPausedNotAtAll)
{
    platform::Trace::openMemory();
    // Counts the shots since the trace was opened, so the expected numbers are running totals.
    auto shots = [] { return testsupport::countTraceEvents(platform::Trace::memoryLines(), "shot_fired"); };
    TurretBase* toxic = turretAt(kTurretTile, TURRET_TOXIC);  // 60 reload frames
    step(5);
    EXPECT_TRUE(toxic->isSearching());
    EXPECT_EQ(shots(), 0) << "nothing in reach fires nothing";
    enemyAt(kTurretTile + Vec2(0, 80));  // straight up: no turn needed
    // A searching turret tries in each frame, so the shot falls in the very frame after the enemy
    // appears.
    step(1);
    EXPECT_FALSE(toxic->isSearching());
    EXPECT_EQ(shots(), 1);
    step(59);
    EXPECT_EQ(shots(), 1) << "one shot per 60 frames";
    step(1);
    EXPECT_EQ(shots(), 2);
    map->pauseMap();
    const int counter = toxic->getFrameCounter();
    // 120 frames would be two more reloads if the counter ran on during the pause.
    step(120);
    EXPECT_EQ(toxic->getFrameCounter(), counter);
    EXPECT_EQ(shots(), 2);
    map->resumeMap();
    // The second shot fell just before the pause, so a full reload of 60 frames is still due after
    // it.
    step(60);
    EXPECT_EQ(shots(), 3);
    platform::Trace::close();
}

TEST_F(TurretBaseTest, UpgradeIconShowsOnlyWhenTheNextLevelIsAffordableAndNoPanelIsOpen)
{
    TurretBase* gourd = turretAt(kTurretTile, TURRET_GOURD);
    const int price = GameGlobal::sharedGlobal().getTurretCoinNums(TURRET_GOURD, TURRET_LV2);
    ASSERT_NE(gourd->getUpgradeIcon(), nullptr);
    struct Case {
        int coins;
        bool panel;
        TurretLevel level;
        bool shown;
    };
    // The price is enough when it is met exactly. Level 3 has no next level, so no sum shows the
    // icon. That case stands last because the same turret is used throughout and is only ever
    // raised.
    const Case cases[] = {
        {price - 1, false, TURRET_LV1, false},
        {price, false, TURRET_LV1, true},
        {price, true, TURRET_LV1, false},
        {100000, false, TURRET_LV3, false},
    };
    for (const Case& c : cases) {
        TivTMXTiledMap::_currentCoinNum = c.coins;
        map->setUpgradeVisible(c.panel);
        if (gourd->getTurretLevel() != c.level) gourd->setTurretLevel(c.level);
        // The icon is brought up to date in the turret's frame, not when the coins, the panel or
        // the level change.
        step(1);
        EXPECT_EQ(gourd->getUpgradeIcon()->isVisible(), c.shown) << c.coins << " " << c.panel << " " << c.level;
    }
}

TEST_F(TurretBaseTest, RotatedRectangleIsTestedAboutItsFootAlongItsTurn)
{
    // A strip 12 wide and 100 long standing on (100, 100), turned by the rotation handed in.
    const platform::Rect strip(100, 100, 12, 100);
    struct Case {
        Vec2 centre;
        float radius, rotation;
        bool meets;
    };
    // The strip reaches from its foot at y 100 to its tip at y 200, so a circle at 212 with radius
    // 10 misses by 2 and one at 209 overlaps. Here -90 points right, the opposite sign to a
    // sprite's rotation, where 90 does.
    const Case cases[] = {
        {{100, 190}, 5, 0, true},    // on the unturned strip
        {{190, 100}, 5, 0, false},   // to its right, unturned
        {{190, 100}, 5, -90, true},  // turned 90 degrees clockwise, it points right
        {{10, 100}, 5, -90, false},  // and not left
        {{100, 212}, 10, 0, false},  // 12 beyond its tip with radius 10
        {{100, 209}, 10, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TurretBase::isRoundIntersectRotatedRectangle(c.centre, c.radius, strip, c.rotation), c.meets)
            << c.centre.x << "," << c.centre.y << " rotation " << c.rotation;
}

}  // namespace
