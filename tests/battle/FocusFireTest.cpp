// Focus fire taps and the splash: which enemy or obstacle a tap picks, how the focus moves and
// ends, the linear fall-off of a splash and the snowflake splash's slow.
#include "battle/support/TurretFixture.h"

#include "battle/bullets/BulletSnowflake.h"
#include "battle/units/Obstacle.h"

#include <gtest/gtest.h>

namespace {

using platform::Vec2;

// The fixture starts a battle on one map, and the tests then put enemies at known points and call
// the map directly. A tap goes through handleTouch, which sorts it by tile, or straight into
// handleTouchForRoad or handleTouchForObstacle, and its effect is read back from the map's focus
// and the target's own marker. The focus is one state shared by enemies and obstacles, so the
// order of taps within a test matters. The splash tests call searchTargetAndAttack without firing
// a turret and check the health that is left.
class FocusFireTest : public testsupport::TurretFixture {
protected:
    void SetUp() override
    {
        // The override replaces the base SetUp, so that one has to be called here, and before the
        // battle starts.
        TurretFixture::SetUp();
        startBattle("serpentine_obstacles.tmx");
    }
};

TEST_F(FocusFireTest, TapPicksAnEnemyWithin30RightButNot30Above)
{
    Enemy* enemy = enemyAt({400, 160});
    EXPECT_EQ(map->getConvergeEnemy({370, 160}), enemy) << "exactly 30 to its left";
    // The two edges differ: a tap 30 to the side still counts, while 30 below is already out and
    // 29 is in.
    EXPECT_EQ(map->getConvergeEnemy({400, 130}), nullptr) << "exactly 30 below";
    EXPECT_EQ(map->getConvergeEnemy({400, 131}), enemy);
    // The next tap lands exactly on the enemy, so only its dead state can keep it from being
    // picked.
    enemy->setState(STATUS_DEAD);
    EXPECT_EQ(map->getConvergeEnemy({400, 160}), nullptr);
}

TEST_F(FocusFireTest, TapsMoveTheFocusBetweenEnemiesAndObstaclesAndASecondTapEndsIt)
{
    Enemy* a = enemyAt({400, 160});
    Enemy* b = enemyAt({600, 160});
    Obstacle* o = typedObstacle();
    const Vec2 onO = o->getRect().origin + Vec2(5, 5);
    map->handleTouchForRoad(a->getPosition());
    EXPECT_EQ(map->getFocusEnemy(), a);
    EXPECT_TRUE(a->isConvergeVisible());
    map->handleTouchForRoad(b->getPosition());
    EXPECT_EQ(map->getFocusEnemy(), b);
    EXPECT_FALSE(a->isConvergeVisible());
    // The focus is still on b here, so the obstacle has to take it over and b's marker has to go
    // out.
    map->handleTouchForObstacle(onO);
    EXPECT_EQ(map->getFocusObstacle(), o);
    EXPECT_FALSE(map->isFocusEnemy());
    EXPECT_FALSE(b->isConvergeVisible());
    EXPECT_TRUE(o->isConvergeVisible());
    map->handleTouchForObstacle(onO);
    EXPECT_FALSE(map->isFocusObstacle()) << "a second tap on the target ends focus fire";
    EXPECT_FALSE(o->isConvergeVisible());
    map->handleTouchForRoad({100, 500});  // nothing there
    EXPECT_FALSE(map->isFocusEnemy());
    map->handleTouchForRoad(a->getPosition());
    map->handleTouchForRoad(a->getPosition());
    EXPECT_FALSE(map->isFocusEnemy());
    EXPECT_FALSE(a->isConvergeVisible());
}

TEST_F(FocusFireTest, TapsOnRoadAndObstacleTilesReachFocusFire)
{
    Enemy* enemy = enemyAt({352, 160});  // on the road
    // Three off in both directions is well within reach and still on the enemy's tile: 355 / 64
    // gives column 5, 163 / 64 gives row 2.
    map->handleTouch(enemy->getPosition() + Vec2(3, 3));
    EXPECT_EQ(map->getFocusEnemy(), enemy);
    Obstacle* o = typedObstacle();
    map->handleTouch(o->getRect().origin + Vec2(5, 5));
    EXPECT_EQ(map->getFocusObstacle(), o);
}

TEST_F(FocusFireTest, SplashFallsOffLinearlyAndSparesTheCentre)
{
    struct Case {
        float distance, damage;
        bool hit;
    };
    // The loss is 50 * (1 - distance / 100): 40 away costs 30, 75 away costs 12.5, and at exactly
    // 100 it has fallen to 0. The same formula would give 50 at distance 0, yet an enemy on the
    // centre must lose nothing.
    const Case cases[] = {{0, 0, false}, {40, 30, true}, {100, 0, true}, {101, 0, false}, {75, 12.5f, true}};
    const Vec2 centre(500, 300);
    std::vector<Enemy*> enemies;
    for (const Case& c : cases) enemies.push_back(enemyAt(centre + Vec2(c.distance, 0)));
    map->searchTargetAndAttack(centre, 100, 50, TURRET_ARROW, false, nullptr);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_FLOAT_EQ(enemies[i]->getHP(), 1000 - cases[i].damage) << "distance " << cases[i].distance;
    // Only the four splash kinds splash.
    Enemy* near = enemyAt(centre + Vec2(0, 10));
    // At distance 10 a splash would take 45, so full health shows that this kind has none.
    map->searchTargetAndAttack(centre, 100, 50, TURRET_GOURD, false, nullptr);
    EXPECT_FLOAT_EQ(near->getHP(), 1000);
}

TEST_F(FocusFireTest, SnowflakeSplashSlowsWhatItLeavesAliveOnly)
{
    BulletSnowflake* flake = BulletSnowflake::create();
    flake->initLV(TURRET_LV2);
    const Vec2 centre(500, 300);
    Enemy* survivor = enemyAt(centre + Vec2(20, 0));
    // At distance 20 the splash takes 15 * (1 - 20 / 150) = 13, which the enemy with 1000 health
    // survives and this one with 5 does not.
    Enemy* killed = enemyAt(centre + Vec2(0, 20), 5);
    map->searchTargetAndAttack(centre, 150, 15, TURRET_SNOWFLAKE, false, flake);
    EXPECT_EQ(survivor->getSpeedCutCount(1), 480);
    EXPECT_FLOAT_EQ(survivor->getSpeedCutRate(1), 0.7f);
    EXPECT_NE(survivor->getChildByTag(Enemy::kSlowMarkTags[1]), nullptr);
    EXPECT_FALSE(killed->isAlive());
    // The slow depends on the target being alive after the damage, so a kill leaves neither a
    // count nor a mark.
    EXPECT_EQ(killed->getSpeedCutCount(1), 0);
    EXPECT_EQ(killed->getChildByTag(Enemy::kSlowMarkTags[1]), nullptr);
}

TEST_F(FocusFireTest, SplashOnObstaclesHitsThoseAroundButNotTheOneAtTheCentre)
{
    Obstacle* o = typedObstacle();
    const float before = o->getHP();
    map->searchTargetAndAttack(o->getPosition(), 100, 50, TURRET_ROCKET, true, nullptr);
    EXPECT_FLOAT_EQ(o->getHP(), before);
    // Seen from 40 aside, the same obstacle loses 50 * (1 - 40 / 100) = 30. The first splash took
    // nothing, so `before` is still the right base.
    map->searchTargetAndAttack(o->getPosition() + Vec2(40, 0), 100, 50, TURRET_ROCKET, true, nullptr);
    EXPECT_FLOAT_EQ(o->getHP(), before - 30);
}

}  // namespace

namespace {

// The marker's middle over its target's position, with the target `drop` lower than `ceiling`
// allows nothing: either at its rest over the body, or lowered until its top meets the ceiling.
TEST_F(FocusFireTest, TheFocusMarkerIsLoweredUnderTheCeilingAndBackWhenClear)
{
    constexpr float kHalfMarker = 15;  // the marker is 30 high
    Obstacle* obstacle = typedObstacle();
    Enemy* enemy = enemyAt({400, 160});
    const Vec2 onObstacle = obstacle->getRect().origin + Vec2(5, 5);
    // Returns how far each marker's middle stands above its target's position. The obstacle's is
    // read before the enemy takes the focus, and the last tap leaves nothing focused, so the next
    // tap starts afresh.
    auto focusBoth = [&](float ceiling) {
        map->setFocusMarkerCeiling(ceiling);
        map->handleTouchForObstacle(onObstacle);
        const float obstacleMarker = obstacle->convergeSignPosition().y - obstacle->getPositionY();
        map->handleTouchForRoad(enemy->getPosition());
        const float enemyMarker = enemy->convergeSignPosition().y - enemy->getPositionY();
        map->handleTouchForRoad(enemy->getPosition());  // the focus ends
        return std::make_pair(obstacleMarker, enemyMarker);
    };
    const auto [obstacleRest, enemyRest] = focusBoth(1e6f);
    EXPECT_GT(obstacleRest, obstacle->getBodySize().height) << "at rest it stands over the body";
    EXPECT_GT(enemyRest, enemy->getBodySize().height);

    const struct {
        const char* what;
        float ceiling;
    } cases[] = {{"just under the marker's top", 0}, {"over the target's bottom", -40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // At rest the marker's top is obstacleRest + 15 above the obstacle's position. The ceiling
        // lies 1 under that top in the first case and 41 under it in the second, and the marker
        // has to come down by just as much.
        map->setFocusMarkerCeiling(obstacle->getPositionY() + obstacleRest + kHalfMarker - 1 + c.ceiling);
        map->handleTouchForObstacle(onObstacle);
        EXPECT_FLOAT_EQ(obstacle->convergeSignPosition().y + kHalfMarker,
                        obstacle->getPositionY() + obstacleRest + kHalfMarker - 1 + c.ceiling);
        // Ends the focus. Without this the next case's tap would be the second on the same target
        // and switch the marker off.
        map->handleTouchForObstacle(onObstacle);
    }

    // An enemy walking out from under the ceiling gets its marker back over its head.
    const float ceiling = enemy->getPositionY() + enemyRest;
    // This ceiling runs through the middle of the resting marker, so it has to come down by 15.
    map->setFocusMarkerCeiling(ceiling);
    map->handleTouchForRoad(enemy->getPosition());
    EXPECT_FLOAT_EQ(enemy->convergeSignPosition().y + kHalfMarker, ceiling);
    // With the enemy 100 lower, the resting marker's top would be 85 under the ceiling, so the
    // full offset must be back after the update.
    enemy->setPosition(enemy->getPosition() - Vec2(0, 100));
    enemy->update(1.0f / 60);
    EXPECT_FLOAT_EQ(enemy->convergeSignPosition().y - enemy->getPositionY(), enemyRest);
}

}  // namespace
