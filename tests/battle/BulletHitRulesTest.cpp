// The bullets say what their hits do: a kind of bullet made here, with a hit of its own, works on
// enemies and obstacles through the map's ordinary step; and units hit by piercing bullets let them
// go safely whichever of the two goes first.
#include "battle/support/TestBullet.h"
#include "battle/support/TurretFixture.h"

#include "battle/units/Obstacle.h"
#include "data/GameGlobal.h"

#include <gtest/gtest.h>

namespace {

using platform::Vec2;
using testsupport::TestBullet;

// A bullet no turret fires: it takes exactly one health from an enemy and slows it in slot 3 for
// seven frames, poisons an obstacle, crosses every unit, focus or not, and counts what it struck.
class MarkingBullet : public TestBullet {
public:
    static MarkingBullet* create() { return platform::makeAutoreleased<MarkingBullet>(TURRET_GOURD); }

    bool ignoresFocus() const override { return true; }
    bool mayHit(const Obstacle&) const override { return true; }
    void strike(Enemy&) override { ++enemyStrikes; }
    void strike(Obstacle&) override { ++obstacleStrikes; }
    void hitEnemy(Enemy& enemy) override
    {
        if (enemy.takeDamage(1, turretType, "bullet")) enemy.laySlow(3, 7, 0.5f);
    }
    void hitObstacle(Obstacle& obstacle) override { obstacle.setCutHPValue(2, 5); }

    int enemyStrikes = 0;
    int obstacleStrikes = 0;
};

class BulletHitRulesTest : public testsupport::TurretFixture {
protected:
    void SetUp() override
    {
        TurretFixture::SetUp();
        startBattle("serpentine_obstacles.tmx");
    }
};

TEST_F(BulletHitRulesTest, ANewKindOfBulletHitsWithItsOwnRulesThroughTheMapsStep)
{
    Enemy* enemy = enemyAt({500, 300}, 100);
    Enemy* focus = enemyAt({700, 300}, 100);
    map->setFocusEnemy(focus);
    MarkingBullet* bullet = MarkingBullet::create();
    bullet->fire(map, {500, 300}, {0, 0}, false);
    bullet->setConvergeable(true);
    bullet->setConvergeTarget(focus);
    step(3);
    EXPECT_FLOAT_EQ(enemy->getHP(), 99) << "its own damage, once, focus shot or not";
    EXPECT_EQ(bullet->enemyStrikes, 1);
    EXPECT_FLOAT_EQ(enemy->getSpeedCutRate(3), 0.5f);
    EXPECT_GT(enemy->getSpeedCutCount(3), 0);
    EXPECT_FLOAT_EQ(focus->getHP(), 100) << "it does not reach the focus target";

    Obstacle* obstacle = typedObstacle();
    ASSERT_NE(obstacle, nullptr);
    const float health = obstacle->getHP();
    MarkingBullet* other = MarkingBullet::create();
    other->fire(map, obstacle->getHitRect().origin + Vec2(10, 10), {0, 0}, false);
    step(1);
    EXPECT_EQ(other->obstacleStrikes, 1);
    EXPECT_TRUE(obstacle->isCutHPActive());
    EXPECT_EQ(obstacle->getCutHPTotalCount(), 5);
    EXPECT_GE(obstacle->getHP(), health - 2) << "no damage from the table, at most a tick of its poison";
}

TEST_F(BulletHitRulesTest, UnitsAndBulletsLetEachOtherGoWhicheverGoesFirst)
{
    // The obstacle goes first: the bullet's death later must not reach it.
    Obstacle* obstacle = typedObstacle();
    ASSERT_NE(obstacle, nullptr);
    platform::RefPtr<TestBullet> piercing(TestBullet::create());
    piercing->fire(map, obstacle->getHitRect().origin + Vec2(10, 10), {0, 0}, false);
    step(1);
    ASSERT_TRUE(obstacle->isHitBy(piercing.get()));
    obstacle->removeFromParent();  // the map still holds it
    map->removeFromParent();
    map = nullptr;
    step(1);  // the map and its obstacles are gone; the bullet is still held here
    EXPECT_EQ(piercing->getHitTargetCount(), 0u) << "the obstacle took itself off the bullet's list";
    piercing->handOffHits();
    piercing->destroy();

    // The bullet goes first: the unit forgets it.
    startBattle("serpentine_obstacles.tmx");
    Enemy* enemy = enemyAt({500, 300}, 1000);
    const BulletBase* gone = nullptr;
    {
        TestBullet* shot = TestBullet::create();
        shot->fire(map, {500, 300}, {0, 0}, false);
        gone = shot;
        step(1);
        ASSERT_TRUE(enemy->isHitBy(shot));
        shot->destroy();
    }
    step(2);  // the map lets it go
    EXPECT_FALSE(enemy->isHitBy(gone));
    EXPECT_EQ(enemy->getAttackedBulletCount(), 0u);
}

}  // namespace
