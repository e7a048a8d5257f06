// The faults a battle with turrets must survive: targets that die, leave or come back as another
// spawn while a shot or a beam is on its way, bullets remembered after they are gone, a second
// death, bombs born while the bullets are walked, a lock that is lost, a second speed switch, a
// spare enemy's old marks, an upgrade of nothing, and a long battle with all of it.
#include "battle/support/TraceLines.h"
#include "battle/support/TurretFixture.h"

#include "battle/bullets/BulletClusterBomb.h"
#include "battle/bullets/BulletGourd.h"
#include "battle/bullets/BulletRocket.h"
#include "battle/turrets/TurretContinuouslyShoot.h"
#include "battle/units/Obstacle.h"
#include "data/GameGlobal.h"
#include "platform/trace/Trace.h"

#include <gtest/gtest.h>

namespace {

using platform::Vec2;

// The middle of a 64-point tile: both coordinates are 32 plus a multiple of 64, like the tiles of
// the long battle below. Enemies are placed by their offset from it, so their distance to the
// turret can be read off the test.
const Vec2 kTurretTile(416, 224);

// Each test starts with a running battle on the fixture's usual map. The two tests that need the
// obstacle map take this one down first.
class BattleFaultsTest : public testsupport::TurretFixture {
protected:
    void SetUp() override
    {
        TurretFixture::SetUp();
        startBattle();
    }
    // Kills `enemy` and steps until the map has taken it off the road.
    void killAndRemove(Enemy* enemy)
    {
        // The damage is far beyond any health used here. Removal comes some steps after the death,
        // hence the wait. A failed assertion leaves only this helper, not the test that called it,
        // and with a full pool `enemy` must not be used afterwards.
        enemy->showAttacked(1.0e6f, TURRET_SUNSHINE);
        ASSERT_TRUE(stepUntil([&] { return !map->getEnemyArray().contains(enemy); }, 120));
    }
    // Fills the spare pool, so that the next enemy the map removes is let go at once.
    void fillSparePool()
    {
        while (Enemy::enemyCacheArray.size() < Enemy::kSparePoolLimit) Enemy::enemyCacheArray.pushBack(Enemy::create());
    }
};

// Pointers alone cannot tell two spawns apart, because a parked enemy comes back as the same
// object. The turret is caught in mid-turn, its target is parked and spawned again on the same
// spot, and the turn must then end without a shot.
TEST_F(BattleFaultsTest, TurnNeverEndsOnAnEnemyTheMapHasReusedForTheNextSpawn)
{
    TurretBase* arrow = turretAt(kTurretTile, TURRET_ARROW);
    Enemy* target = enemyAt(kTurretTile + Vec2(100, 0));
    step(1);  // the turn towards it starts
    ASSERT_TRUE(arrow->isRotating());
    target->stopForEatGorvo();  // it leaves the road at once, without a death to wait for
    step(1);                    // the map parks it
    ASSERT_EQ(Enemy::enemyCacheArray.front(), target);
    Enemy* reused = enemyAt(kTurretTile + Vec2(100, 0), 1000);
    ASSERT_EQ(reused, target) << "the same object, a new spawn";
    // Counted after the new spawn and before the six steps, so only a shot fired at the end of the
    // old turn could change the number.
    const int bulletsBefore = countBullets(TURRET_ARROW);
    step(6);
    EXPECT_FALSE(arrow->isRotating());
    EXPECT_EQ(countBullets(TURRET_ARROW), bulletsBefore) << "the turn's shot is not fired at the new spawn";
}

TEST_F(BattleFaultsTest, FocusShotWhoseTargetLeavesOrComesBackAsAnotherSpawnIsAnOrdinaryBulletAfterwards)
{
    Enemy* target = enemyAt({700, 300});
    // It stands on the shot's line, 200 points ahead, while the target is 400 ahead. A shot that
    // has lost its aim must therefore meet this one first.
    Enemy* other = enemyAt({500, 300});
    map->setFocusEnemy(target);
    BulletGourd* shot = BulletGourd::create();
    shot->initLV(TURRET_LV1);
    shot->initRotationAndSpeed(90, 2, 0);
    shot->setPosition({300, 300});
    map->addChild(shot, TivTMXTiledMap::kBulletZOrder);
    map->addBullet(shot);
    shot->launchBullet();
    shot->setConvergeable(true);
    shot->setConvergeTarget(target);
    shot->setBombable(true);
    // Holds a reference of the test's own, so the shot can still be asked about its aim even if
    // the map has dropped it.
    platform::RefPtr<BulletGourd> keep(shot);
    step(1);
    ASSERT_TRUE(shot->getConvergeable());
    target->stopForEatGorvo();
    step(1);  // parked: the focus ends with it
    EXPECT_EQ(map->getFocusEnemy(), nullptr);
    Enemy* reused = enemyAt({700, 300});
    // The shot's stored pointer is now valid again but means another spawn, which is why the aim
    // must be dropped rather than passed on.
    ASSERT_EQ(reused, target);
    step(1);
    EXPECT_FALSE(shot->getConvergeable()) << "no longer aimed at anything in particular";
    ASSERT_TRUE(stepUntil([&] { return other->getHP() < 1000; }, 200)) << "and it hits the first enemy it meets";
    EXPECT_FLOAT_EQ(reused->getHP(), 1000);
}

// With the pool full, the dead target is released instead of parked, so a lock kept by the turret
// would point at an object that no longer exists. All three signs of a lock are checked, the
// pointer included.
TEST_F(BattleFaultsTest, BeamDropsALockOnAnEnemyTheFullPoolLetGo)
{
    auto* ball = static_cast<TurretContinuouslyShoot*>(turretAt(kTurretTile, TURRET_ELECTRONIC_BALL));
    Enemy* target = enemyAt(kTurretTile + Vec2(80, 0));
    step(2);
    ASSERT_TRUE(ball->isLockedOnEnemy());
    fillSparePool();
    killAndRemove(target);
    step(2);
    EXPECT_TRUE(ball->isSearching());
    EXPECT_FALSE(ball->isLockedOnEnemy());
    EXPECT_EQ(ball->getLockedEnemy(), nullptr);
}

TEST_F(BattleFaultsTest, BeamWhoseTargetLeavesStopsBurningIt)
{
    auto* ball = static_cast<TurretContinuouslyShoot*>(turretAt(kTurretTile, TURRET_ELECTRONIC_BALL));
    Enemy* target = enemyAt(kTurretTile + Vec2(80, 0));
    step(3);
    // 36 points beyond the turret's own range, read from the turret so that the test holds if the
    // range changes.
    target->setPosition(kTurretTile + Vec2(ball->getAttackRange() + 36, 0));
    step(1);
    // Read one step after the move, so that damage from the step in which the beam lets go does
    // not count against the ten that follow.
    const float left = target->getHP();
    step(10);
    EXPECT_FLOAT_EQ(target->getHP(), left);
    EXPECT_TRUE(ball->isSearching());
}

// Two things go wrong at once: the focus moves to an enemy about 512 points away, and the enemy
// the beam is locked on dies. The turret must give up the focus lock and take the one enemy left
// within reach.
TEST_F(BattleFaultsTest, LostFocusLockDoesNotStallTheBeam)
{
    auto* ball = static_cast<TurretContinuouslyShoot*>(turretAt(kTurretTile, TURRET_ELECTRONIC_BALL));
    Enemy* first = enemyAt(kTurretTile + Vec2(0, 60));
    Enemy* farAway = enemyAt({860, 480});
    Enemy* nearby = enemyAt(kTurretTile + Vec2(60, 0));
    map->setFocusEnemy(first);
    step(3);
    ASSERT_TRUE(ball->isLockedOnFocusEnemy());
    map->setFocusEnemy(farAway);  // out of reach: the turret falls back to the nearest
    // Sets the state directly, so the lock faces a dead enemy at once, without a killing hit
    // first.
    first->setState(STATUS_DEAD);
    const float before = nearby->getHP();
    step(5);
    EXPECT_LT(nearby->getHP(), before) << "it burns the nearest enemy instead of searching for ever";
    EXPECT_TRUE(ball->isLockedOnEnemy());
    EXPECT_FALSE(ball->isLockedOnFocusEnemy());
}

TEST_F(BattleFaultsTest, NoEnemyOrObstacleKeepsABulletTheMapHasLetGo)
{
    // The battle from the set-up has to go before another map is started; the step in between lets
    // the removal take effect.
    map->removeFromParent();
    map = nullptr;
    step(1);
    startBattle("serpentine_obstacles.tmx");
    Obstacle* flower = nullptr;
    for (Obstacle* o : map->getObstacleArray())
        if (o->hasType() && o->getObstacleType() == obstacleTypeByName("flower")) flower = o;
    ASSERT_NE(flower, nullptr);
    // Flower, then enemy, on one height: the rocket starts 30 points left of the flower and the
    // enemy stands 60 points past its right edge, so one flight hits both.
    Enemy* enemy = enemyAt({flower->getHitRect().getMaxX() + 60, flower->getHitRect().getMidY()});
    BulletRocket* rocket = BulletRocket::create();  // passes through both
    rocket->initLV(TURRET_LV1);
    rocket->initRotationAndSpeed(90, 8, 0);
    rocket->setPosition({flower->getHitRect().getMinX() - 30, flower->getHitRect().getMidY()});
    map->addChild(rocket, TivTMXTiledMap::kBulletZOrder);
    map->addBullet(rocket);
    rocket->launchBullet();
    // Kept only as an address to ask about. The rocket may be freed by the time it is used, so it
    // must not be dereferenced.
    const BulletBase* gone = rocket;
    step(20);
    // Both must have remembered the rocket first; otherwise the empty lists at the end would prove
    // nothing.
    ASSERT_TRUE(enemy->isIinAttackedBulletVec(rocket));
    ASSERT_TRUE(flower->isInAttackedBulletVec(rocket));
    ASSERT_TRUE(stepUntil([&] { return map->getBulletArray().empty(); }, 200));
    EXPECT_FALSE(enemy->isIinAttackedBulletVec(const_cast<BulletBase*>(gone)));
    EXPECT_EQ(flower->getAttackedBulletCount(), 0u);
}

// Three deaths in a row, by hit, by direct call and by hit again, must count as one for the coins
// and for the pool.
TEST_F(BattleFaultsTest, SecondDeathPaysOnceAndParksTheEnemyOnce)
{
    Enemy* enemy = enemyAt({500, 300}, 100);
    const int coins = TivTMXTiledMap::_currentCoinNum;
    enemy->showAttacked(1000.0f, TURRET_SUNSHINE);
    enemy->destroy();
    enemy->showAttacked(1000.0f, TURRET_SUNSHINE);
    ASSERT_TRUE(stepUntil([&] { return !map->getEnemyArray().contains(enemy); }, 120));
    // Leaves time for a late second payment to arrive before the sum is taken.
    step(60);
    const int paid = TivTMXTiledMap::_currentCoinNum - coins;
    EXPECT_GT(paid, 0);
    // An equal enemy that dies once gives the fair price. Had the first paid twice, say 20 instead
    // of 10, the total would be 30 and not the 40 that twice `paid` asks for.
    Enemy* other = enemyAt({500, 300}, 100);
    other->destroy();
    ASSERT_TRUE(stepUntil([&] { return !map->getEnemyArray().contains(other); }, 120));
    EXPECT_EQ(TivTMXTiledMap::_currentCoinNum - coins, 2 * paid);
    int copies = 0;
    for (Enemy* spare : Enemy::enemyCacheArray) copies += spare == enemy ? 1 : 0;
    EXPECT_EQ(copies, 1);
}

// A loop over the bullets that keeps an iterator or reference breaks when the array moves to new
// storage. The bomb bursts inside a crowd, so its children are added while units are walking that
// array.
TEST_F(BattleFaultsTest, ChildBombsBornWhileEveryUnitWalksTheBulletsAreSafe)
{
    // Enough bullets that the children's arrival makes the array grow into new storage.
    for (int i = 0; i < 63; ++i) {
        BulletGourd* idle = BulletGourd::create();
        idle->setPosition({880, 20 + i * 7.0f});
        map->addChild(idle);
        map->addBullet(idle);
    }
    std::vector<Enemy*> enemies;
    // Six enemies 12 points apart on the bomb's line, with so much health that the crowd is still
    // there for the children to fly through.
    for (int i = 0; i < 6; ++i) enemies.push_back(enemyAt({300.0f + 12 * i, 300}, 100000));
    BulletClusterBomb* bomb = BulletClusterBomb::create();
    bomb->initLV(TURRET_LV3);
    bomb->initRotationAndSpeed(90, 6, 0);
    bomb->setPosition({240, 300});
    map->addChild(bomb, TivTMXTiledMap::kBulletZOrder);
    map->addBullet(bomb);
    bomb->launchBullet();
    bomb->setBombable(true);
    ASSERT_TRUE(stepUntil([&] { return bomb->getStatus() == STATUS_DEAD; }, 60));
    int children = 0;
    // The turret type tells the bomb's children from the idle gourds in the same array.
    for (BulletBase* b : map->getBulletArray()) children += b->getTurretType() == TURRET_CLUSTER_BOMB ? 1 : 0;
    EXPECT_GE(children, 4);
    step(60);  // the children fly through the crowd
}

// Velocity is scaled in place, so a repeated switch could multiply it again: two calls must give
// twice the normal speed, not four times, and two calls back must give the normal speed, not half.
TEST_F(BattleFaultsTest, SecondSpeedSwitchToTheSameSpeedChangesNothing)
{
    Enemy* enemy = enemyAt({500, 300});
    enemy->setFreezeNumber(0);
    const Vec2 normal = enemy->getVelocity();
    GameGlobal::sharedGlobal().setSpeedable(true);
    map->changeToSpeed2x();
    map->changeToSpeed2x();
    EXPECT_EQ(enemy->getVelocity(), normal * 2);
    GameGlobal::sharedGlobal().setSpeedable(false);
    map->changeToSpeed1x();
    map->changeToSpeed1x();
    EXPECT_EQ(enemy->getVelocity(), normal);
}

TEST_F(BattleFaultsTest, SpareEnemyComesBackWithoutItsOldSlowAndPoisonMarks)
{
    Enemy* enemy = enemyAt({500, 300});
    for (TurretType type : {TURRET_BUBBLE, TURRET_SNOWFLAKE, TURRET_SNOWBALL, TURRET_TOXIC})
        enemy->showAttackedAni(type);
    // Shows that a mark was really there, so that its absence after the new spawn means something.
    ASSERT_NE(enemy->getChildByTag(Enemy::kSlowMarkTags[0]), nullptr);
    enemy->stopForEatGorvo();  // reaching the crop is no death: nothing took the marks off
    ASSERT_TRUE(stepUntil([&] { return enemy->getStatus() == STATUS_POOLED; }, 5));
    Enemy* again = enemyAt({500, 300});
    ASSERT_EQ(again, enemy);
    for (int tag : {Enemy::kSlowMarkTags[0], Enemy::kSlowMarkTags[1], Enemy::kSlowMarkTags[2], Enemy::kTagLastingMark,
                    Enemy::kSlowMarkTags[4]})
        EXPECT_EQ(again->getChildByTag(tag), nullptr) << tag;
}

TEST_F(BattleFaultsTest, LongBattleWithEveryKindFocusAndSpeedSwitchesEnds)
{
    map->removeFromParent();
    map = nullptr;
    step(1);
    // Four waves of 25 enemies, each written as its count and then the kinds. As 7 and 13 share no
    // factor, any 13 enemies in a row bring each kind from 1 to 13 once; wave 0 begins 1, 8, 2, 9.
    std::string waves = "4";
    for (int wave = 0; wave < 4; ++wave) {
        waves += " 25";
        for (int i = 0; i < 25; ++i) waves += " " + std::to_string(1 + (i * 7 + wave) % 13);
    }
    writeWaves(waves);
    ASSERT_TRUE(loadMap("serpentine_obstacles.tmx"));
    const Vec2 tiles[] = {{416, 224}, {416, 352}, {352, 32},  {480, 352}, {608, 224}, {224, 224},
                          {224, 96},  {672, 352}, {736, 224}, {96, 288},  {608, 32},  {160, 32},
                          {800, 288}, {352, 480}, {544, 480}, {736, 480}, {32, 96},   {864, 160}};
    // The type is the index into `tiles`, so a new turret kind needs a tile of its own there. The
    // levels take turns by type modulo 3.
    for (int type = 0; type < kTurretTypeCount; ++type)
        turretAt(tiles[type], static_cast<TurretType>(type), static_cast<TurretLevel>(type % 3));
    fillSparePool();
    stepUntilBattleRuns();
    // The frame limit turns a battle that never ends into a failure at the last check instead of a
    // test that hangs.
    for (int frame = 0; frame < 20000 && !map->isBattleOver(); ++frame) {
        // 97 and 211 are primes, so the focus touches drift against the 300 and 500 frame cycles
        // and fall at ever different points of the speed switches and pauses.
        if (frame % 97 == 0 && !map->getEnemyArray().empty())
            map->handleTouchForRoad(map->getEnemyArray().back()->getPosition());
        if (frame % 211 == 0 && !map->getObstacleArray().empty())
            map->handleTouchForObstacle(map->getObstacleArray().front()->getRect().origin + Vec2(3, 3));
        if (frame % 300 == 150) {
            GameGlobal::sharedGlobal().setSpeedable(true);
            map->changeToSpeed2x();
        }
        if (frame % 300 == 0) {
            GameGlobal::sharedGlobal().setSpeedable(false);
            map->changeToSpeed1x();
        }
        // Each pause lasts ten frames, with the steps still running. At frame 750 the switch to
        // double speed and the pause fall in the same frame.
        if (frame % 500 == 250) map->pauseMap();
        if (frame % 500 == 260) map->resumeMap();
        step(1);
    }
    // The speed flag lives in a shared global, so it is put back before the next test can see it.
    GameGlobal::sharedGlobal().setSpeedable(false);
    EXPECT_TRUE(map->isBattleOver());
}

}  // namespace
