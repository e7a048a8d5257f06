// An enemy's walk, slow-downs, poison, bullet hits and death with its reward.
#include "battle/support/BattleFixture.h"
#include "battle/support/TestBullet.h"
#include "battle/units/Enemy.h"
#include "data/GameGlobal.h"

#include <gtest/gtest.h>

namespace {

using platform::Vec2;
using testsupport::TestBullet;

class EnemyTest : public testsupport::BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        writeWaves("1 1 1");
        ASSERT_TRUE(loadMap("short.tmx"));
        // The map clears spent bullets only once the battle runs; no wave is let in meanwhile.
        map->setFreezing(true);
        stepUntilBattleRuns();
    }
    // An enemy of kind 1 standing at `at`, facing right, not stepped by the scheduler.
    Enemy* standingEnemy(Vec2 at, float health = 100)
    {
        Enemy* enemy = map->enemyFactory(1);
        enemy->setHP(health);
        enemy->setPosition(at);
        map->addChild(enemy, 16);
        enemy->setFaceTo(DIRECTION_RIGHT);
        return enemy;
    }
};

TEST_F(EnemyTest, TurnsAtAWaypointOnlyWhenCloserThanFourPointsInBothAxes)
{
    struct Case {
        Vec2 offset;
        bool doubleSpeed;
        bool turns;
    };
    const Case cases[] = {
        {{3.9f, 3.9f}, false, true},  {{4.0f, 0}, false, false},   {{0, 4.0f}, false, false},
        {{-3.9f, -3.9f}, true, true}, {{4.0f, 3.0f}, true, false},
    };
    for (const Case& c : cases) {
        GameGlobal::sharedGlobal().setSpeedable(c.doubleSpeed);
        const Vec2 start(300, 300);
        Enemy* enemy = standingEnemy(start);
        enemy->initWayPoints({TivPoint(start + c.offset, DIRECTION_UP, 1)});
        enemy->updateMove();
        const float speed = c.doubleSpeed ? 2.8f : 1.4f;
        if (c.turns) {
            EXPECT_EQ(enemy->getFaceTo(), DIRECTION_UP);
            EXPECT_EQ(enemy->getPosition(), start + Vec2(0, speed)) << "not snapped onto the point";
        } else {
            EXPECT_EQ(enemy->getFaceTo(), DIRECTION_RIGHT);
            EXPECT_EQ(enemy->getPosition(), start + Vec2(speed, 0));
        }
    }
}

TEST_F(EnemyTest, SlowSlotsCombineByTheStrongestInSlotOrder)
{
    Enemy* enemy = standingEnemy({300, 300});
    // Bubble 0.6 first: the snowflake's weaker 0.8 is reset and stops slowing.
    enemy->setSpeedCutCount(0, 2);
    enemy->setSpeedCutRate(0, 0.6f);
    enemy->setSpeedCutCount(1, 5);
    enemy->setSpeedCutRate(1, 0.8f);
    enemy->updateMove();
    EXPECT_FLOAT_EQ(enemy->getSpeedFactor(), 0.6f);
    EXPECT_FLOAT_EQ(enemy->getSpeedCutRate(1), 1.0f);
    enemy->updateMove();
    enemy->updateMove();  // the bubble slot has run out; the snowflake slot still counts
    EXPECT_FLOAT_EQ(enemy->getSpeedFactor(), 1.0f);
    EXPECT_EQ(enemy->getSpeedCutCount(1), 2);

    Enemy* other = standingEnemy({300, 200});
    other->setSpeedCutCount(0, 5);
    other->setSpeedCutRate(0, 0.8f);
    other->setSpeedCutCount(1, 5);
    other->setSpeedCutRate(1, 0.6f);
    other->updateMove();
    EXPECT_FLOAT_EQ(other->getSpeedFactor(), 0.6f);
    EXPECT_FLOAT_EQ(other->getSpeedCutRate(0), 0.8f);
    EXPECT_FLOAT_EQ(other->getSpeedCutRate(1), 0.6f);
    EXPECT_EQ(other->getPosition(), Vec2(300 + 1.4f * 0.6f, 200));
}

TEST_F(EnemyTest, FrozenEnemyStandsAndKeepsItsSlowsButNotItsPoisonBreak)
{
    Enemy* enemy = standingEnemy({300, 300});
    enemy->setSpeedCutCount(0, 5);
    enemy->setSpeedCutRate(0, 0.5f);
    enemy->setCutHPValue(1, 10);
    enemy->setFreezeNumber(10001);
    enemy->updateMove();
    enemy->updateCutHP();
    EXPECT_EQ(enemy->getPosition(), Vec2(300, 300));
    EXPECT_EQ(enemy->getSpeedCutCount(0), 5);
    EXPECT_FLOAT_EQ(enemy->getHP(), 99);
}

TEST_F(EnemyTest, PoisonOfNFramesTakesItsValueNMinusOneTimesAndARestartRenewsIt)
{
    Enemy* enemy = standingEnemy({300, 300});
    enemy->setCutHPValue(0.1f, 180);
    for (int i = 0; i < 200; ++i) enemy->updateCutHP();
    EXPECT_NEAR(enemy->getHP(), 100 - 17.9f, 1e-3);
    EXPECT_FALSE(enemy->isCutHPActive());

    enemy->setCutHPValue(1, 10);
    for (int i = 0; i < 5; ++i) enemy->updateCutHP();
    enemy->setCutHPValue(2, 3);
    for (int i = 0; i < 5; ++i) enemy->updateCutHP();
    EXPECT_NEAR(enemy->getHP(), 100 - 17.9f - 5 - 4, 1e-3);
}

TEST_F(EnemyTest, DamageEqualToHealthKillsAndJustLessLeavesARemainder)
{
    Enemy* survivor = standingEnemy({300, 300}, 100);
    survivor->showAttacked(99.9f, TURRET_GOURD);
    EXPECT_TRUE(survivor->isAlive());
    EXPECT_NEAR(survivor->getHP(), 0.1f, 1e-4);
    Enemy* killed = standingEnemy({300, 200}, 100);
    killed->showAttacked(100.0f, TURRET_GOURD);
    EXPECT_FALSE(killed->isAlive());
    EXPECT_EQ(killed->getHP(), 0);
}

TEST_F(EnemyTest, DeathPaysTheRewardOnceWhenItsAnimationEndsAndTheMapPoolsIt)
{
    map->setFreezing(false);
    step(60);
    ASSERT_EQ(map->getEnemyArray().size(), 1u);
    Enemy* enemy = map->getEnemyArray().front();
    const float health = enemy->getOriginalHP();
    const int coins = TivTMXTiledMap::_currentCoinNum;
    enemy->showAttacked(health, TURRET_GOURD);
    EXPECT_EQ(enemy->getStatus(), STATUS_LIVE) << "dead only when the death animation ends";
    EXPECT_EQ(TivTMXTiledMap::_currentCoinNum, coins);
    enemy->showAttacked(health, TURRET_GOURD);
    enemy->destroy();
    for (int i = 0; i < 120 && enemy->getStatus() == STATUS_LIVE; ++i) step(1);
    EXPECT_EQ(TivTMXTiledMap::_currentCoinNum, coins + 15) << "trunc(80 / 20) raised to the least reward";
    step(1);
    EXPECT_TRUE(map->getEnemyArray().empty());
    EXPECT_EQ(enemy->getStatus(), STATUS_POOLED);
    EXPECT_EQ(Enemy::enemyCacheArray.size(), 1u);
}

TEST_F(EnemyTest, BombableBulletEndsAtItsFirstHitAndIsForgottenWhenItDies)
{
    Enemy* enemy = standingEnemy({300, 300}, 1000);
    enemy->launchEnemy();
    TestBullet* bullet = TestBullet::create();
    bullet->fire(map, {300, 300}, {0, 0}, true);
    step(1);
    EXPECT_EQ(bullet->getStatus(), STATUS_DEAD);
    EXPECT_FLOAT_EQ(enemy->getHP(), 1000 - GameGlobal::sharedGlobal().getTurretHurt(TURRET_GOURD, TURRET_LV1));
    EXPECT_TRUE(enemy->isIinAttackedBulletVec(bullet));
    step(1);  // the map posts the bullet's death and lets it go
    EXPECT_TRUE(map->getBulletArray().empty());
    EXPECT_FALSE(enemy->isIinAttackedBulletVec(bullet));
}

TEST_F(EnemyTest, PiercingBulletHitsEachEnemyOnceAndFocusBulletsOnlyTheirTarget)
{
    Enemy* first = standingEnemy({300, 300}, 1000);
    Enemy* second = standingEnemy({300, 300}, 1000);
    Enemy* target = standingEnemy({300, 300}, 1000);
    for (Enemy* enemy : {first, second, target}) enemy->launchEnemy();
    const float hurt = GameGlobal::sharedGlobal().getTurretHurt(TURRET_GOURD, TURRET_LV1);
    TestBullet* piercing = TestBullet::create();
    piercing->fire(map, {300, 300}, {0, 0}, false);
    step(5);
    EXPECT_FLOAT_EQ(first->getHP(), 1000 - hurt);
    EXPECT_FLOAT_EQ(second->getHP(), 1000 - hurt);
    piercing->destroy();

    map->setFocusEnemy(target);
    TestBullet* focus = TestBullet::create();
    focus->fire(map, {300, 300}, {0, 0}, true);
    focus->setConvergeable(true);
    focus->setConvergeTarget(target);
    step(1);
    EXPECT_FLOAT_EQ(first->getHP(), 1000 - hurt);
    EXPECT_FLOAT_EQ(target->getHP(), 1000 - 2 * hurt);
}

TEST_F(EnemyTest, SlowingBulletFillsItsKindsSlotAndTheMarkerGoesWhenTheSlotRunsOut)
{
    Enemy* enemy = standingEnemy({300, 300}, 1000);
    TestBullet* bubble = TestBullet::create(TURRET_BUBBLE);
    bubble->carrySlow(0.5f, 3);
    bubble->fire(map, {300, 300}, {0, 0}, true);
    enemy->updateVSBullet();
    EXPECT_EQ(enemy->getSpeedCutCount(0), 3);
    EXPECT_FLOAT_EQ(enemy->getSpeedCutRate(0), 0.5f);
    EXPECT_NE(enemy->getChildByTag(Enemy::kSlowMarkTags[0]), nullptr);
    for (int i = 0; i < 3; ++i) enemy->updateMove();
    EXPECT_FLOAT_EQ(enemy->getSpeedFactor(), 0.5f);
    EXPECT_EQ(enemy->getChildByTag(Enemy::kSlowMarkTags[0]), nullptr) << "the slot has run out";
    enemy->updateMove();
    EXPECT_FLOAT_EQ(enemy->getSpeedFactor(), 1.0f);
}

TEST_F(EnemyTest, SplashFallsOffWithDistanceAndSparesTheCentre)
{
    map->setFreezing(false);  // splashes reach the enemies of the map's list: let one spawn
    step(60);
    ASSERT_EQ(map->getEnemyArray().size(), 1u);
    Enemy* enemy = map->getEnemyArray().front();
    struct Case {
        float distance;
        float health;  // after a splash of 100 over a radius of 50
    };
    const Case cases[] = {{0, 1000}, {10, 920}, {25, 950}, {50, 1000}, {51, 1000}};
    for (const Case& c : cases) {
        enemy->setPosition({400 + c.distance, 300});
        enemy->setHP(1000);
        map->searchTargetAndAttack({400, 300}, 50, 100, TURRET_SUNFLOWER, false, nullptr);
        EXPECT_FLOAT_EQ(enemy->getHP(), c.health) << c.distance;
    }
    enemy->setPosition({410, 300});
    map->searchTargetAndAttack({400, 300}, 50, 100, TURRET_GOURD, false, nullptr);
    EXPECT_FLOAT_EQ(enemy->getHP(), 1000) << "a gourd has no splash";
}

}  // namespace
