// The crop's damage, the two outcomes with their medal, and the spare-enemy pool.
#include "battle/support/BattleFixture.h"
#include "battle/support/RecordingScreen.h"
#include "battle/units/Enemy.h"
#include "data/GameGlobal.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

namespace {

// Plays short battles from waves the test writes itself and checks how they end. The usual order
// is writeWaves, loadMap, then initGameLayer with the recording screen where the outcome matters,
// followed by runToTheEnd or by counted steps. The screen keeps the map's calls as text, and the
// last number of a showForPass call is the medal. The last tests work on Enemy::enemyCacheArray,
// the static pool that dead enemies go into and enemyFactory takes from.
class CropAndOutcomeTest : public testsupport::BattleFixture {
protected:
    // Advances frame by frame until the map reports the end. The limit of 5000 turns a battle that
    // never ends into failed expectations instead of a hang.
    void runToTheEnd()
    {
        for (int i = 0; i < 5000 && !map->isBattleOver(); ++i) step(1);
    }
    testsupport::RecordingScreen screen;
};

TEST_F(CropAndOutcomeTest, MedalByCropHealthWithHealsAboveTenStillGold)
{
    // Indexed by health: 0 to 5 earn nothing, 6 and 7 copper (1), 8 and 9 silver (2), 10 and above
    // gold (3).
    const int medals[] = {0, 0, 0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 3};
    for (int hp = 0; hp <= 12; ++hp) EXPECT_EQ(TivTMXTiledMap::medalForCropHealth(hp), medals[hp]) << hp;
}

TEST_F(CropAndOutcomeTest, LargeEnemyEatsTwoAndTheBattleIsWonWithSilver)
{
    writeWaves("1 1 20");
    ASSERT_TRUE(loadMap("short.tmx"));
    map->initGameLayer(&screen);
    runToTheEnd();
    // The crop starts at 10, so one bite of 2 leaves 8, which is worth the medal 2 in the call
    // below.
    EXPECT_EQ(map->getSugarHP(), 8);
    EXPECT_EQ(map->getHpLabel()->getString(), "8");
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"showForPass 1 2"}));
    EXPECT_TRUE(map->isPause());
}

TEST_F(CropAndOutcomeTest, FinalWaveClearedWithSevenHealthEarnsCopper)
{
    // The text gives the number of waves, then for each wave its number of enemies and their
    // kinds: here one of kind 1, then one of kind 8.
    writeWaves("2 1 1 1 8");
    ASSERT_TRUE(loadMap("short.tmx"));
    map->initGameLayer(&screen);
    runToTheEnd();
    // The small enemy takes 1 and the large one 2, so 10 falls to 7 and the medal is 1.
    EXPECT_EQ(map->getSugarHP(), 7);
    EXPECT_EQ(screen.calls.back(), "showForPass 2 1");
}

TEST_F(CropAndOutcomeTest, CropAtOneMeetsALargeEnemyAndTheBattleIsLostInItsWave)
{
    writeWaves("3 1 8 1 1 1 1");
    ASSERT_TRUE(loadMap("short.tmx"));
    map->initGameLayer(&screen);
    // A bite of 2 from 1 would give -1, so this shows that the health is held at 0.
    map->setSugarHP(1);
    runToTheEnd();
    EXPECT_EQ(map->getSugarHP(), 0) << "never below zero";
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"showForFail 1"}));
    // Time enough for further waves to show, were they still let in.
    step(600);
    EXPECT_EQ(map->getCurrentWave(), 1) << "the battle stays over";
}

TEST_F(CropAndOutcomeTest, CropFallingToZeroStopsTheFrameBeforeTheNextArrival)
{
    writeWaves("1 2 8 8");
    ASSERT_TRUE(loadMap("road.tmx"));
    map->initGameLayer(&screen);
    stepUntilBattleRuns();
    step(240);
    ASSERT_EQ(map->getEnemyArray().size(), 2u);
    // Exactly one large bite, so the first arrival alone ends the battle.
    map->setSugarHP(2);
    Enemy* first = map->getEnemyArray()[0];
    Enemy* second = map->getEnemyArray()[1];
    // Both one step short of the crop's rectangle: they enter it in the same frame.
    for (Enemy* enemy : {first, second}) enemy->setPosition(map->getEndPoint() - platform::Vec2(20.5f, 0));
    step(2);
    EXPECT_EQ(map->getSugarHP(), 0);
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"showForFail 1"}));
    EXPECT_EQ(second->getStatus(), STATUS_LIVE) << "the battle ended before the second was looked at";
    // The clean-up passes after the crop still run in that frame and park the one that arrived.
    EXPECT_EQ(first->getStatus(), STATUS_POOLED);
    EXPECT_EQ(map->getEnemyArray().size(), 1u);
}

TEST_F(CropAndOutcomeTest, DyingEnemyInsideTheCropRectangleDoesNotEatIt)
{
    writeWaves("1 1 1");
    ASSERT_TRUE(loadMap("short.tmx"));
    stepUntilBattleRuns();
    step(60);
    ASSERT_EQ(map->getEnemyArray().size(), 1u);
    Enemy* enemy = map->getEnemyArray().front();
    // Walk it into the rectangle; the map sees it there only in its next step.
    while (!map->getGorvoRect().containsPoint(enemy->getPosition() + enemy->getVelocity())) step(1);
    // The loop stops one move short. This step carries the enemy inside, and the crop has not been
    // bitten yet.
    step(1);
    ASSERT_TRUE(map->getGorvoRect().containsPoint(enemy->getPosition()));
    const int coins = TivTMXTiledMap::_currentCoinNum;
    // More damage than its health, so the enemy starts to die where it stands, and the crop check
    // must pass it over while its death animation runs.
    enemy->showAttacked(10000.0f, TURRET_GOURD);
    runToTheEnd();
    EXPECT_EQ(map->getSugarHP(), 10);
    EXPECT_EQ(TivTMXTiledMap::_currentCoinNum, coins + 15) << "the kill is paid once";
    EXPECT_TRUE(Enemy::enemyCacheArray.contains(enemy));
}

TEST_F(CropAndOutcomeTest, FocusOnAKilledEnemyEndsInTheStepThatRemovesIt)
{
    writeWaves("1 2 1 1");
    ASSERT_TRUE(loadMap("road.tmx"));
    stepUntilBattleRuns();
    step(120);
    ASSERT_EQ(map->getEnemyArray().size(), 2u);
    Enemy* target = map->getEnemyArray().front();
    map->setFocusEnemy(target);
    // The kill starts the death animation. The enemy stays live until that ends, and the focus
    // stays on it.
    target->showAttacked(10000.0f, TURRET_GOURD);
    while (target->getStatus() == STATUS_LIVE) step(1);
    EXPECT_EQ(map->getFocusEnemy(), target) << "dead, but not yet removed";
    step(1);
    EXPECT_EQ(map->getFocusEnemy(), nullptr);
    EXPECT_EQ(map->getEnemyArray().size(), 1u);
    EXPECT_EQ(target->getStatus(), STATUS_POOLED);
}

// A pause that comes while an enemy dies holds it too; it goes to the pool during the pause, and
// the enemy that comes out of the pool next must walk, or its wave never ends.
TEST_F(CropAndOutcomeTest, EnemyThatDiedDuringAPauseWalksWhenItComesBackFromThePool)
{
    writeWaves("1 2 1 1");
    ASSERT_TRUE(loadMap("road.tmx"));
    stepUntilBattleRuns();
    // Stops as soon as the first enemy is out, so the second is still to come when the first one
    // dies.
    for (int i = 0; i < 300 && map->getEnemyArray().empty(); ++i) step(1);
    ASSERT_EQ(map->getEnemyArray().size(), 1u);
    Enemy* dying = map->getEnemyArray().front();
    dying->showAttacked(10000.0f, TURRET_GOURD);
    ASSERT_EQ(dying->getStatus(), STATUS_LIVE) << "it is still on the road while it falls";
    // The pause comes after the deadly hit and before the animation ends, which is the order that
    // could leave an enemy held when it is pooled.
    map->pauseMap();
    for (int i = 0; i < 300 && dying->getStatus() != STATUS_POOLED; ++i) step(1);
    ASSERT_EQ(dying->getStatus(), STATUS_POOLED);
    map->resumeMap();
    for (int i = 0; i < 300 && map->getEnemyArray().empty(); ++i) step(1);  // the second one comes
    ASSERT_EQ(map->getEnemyArray().size(), 1u);
    Enemy* next = map->getEnemyArray().front();
    ASSERT_EQ(next, dying) << "the second enemy is the first one, from the pool";
    const platform::Vec2 from = next->getPosition();
    step(30);
    EXPECT_NE(next->getPosition(), from) << "the enemy from the pool stands still";
}

TEST_F(CropAndOutcomeTest, SparePoolHoldsThirtyOneAndNeverTheSameEnemyTwice)
{
    writeWaves("1 1 1");
    ASSERT_TRUE(loadMap("short.tmx"));
    std::vector<Enemy*> enemies;
    for (int i = 0; i < 32; ++i) {
        Enemy* enemy = Enemy::create();
        enemy->setEnemyType(1);
        map->addChild(enemy, 16);
        enemies.push_back(enemy);
    }
    for (int i = 0; i < 31; ++i) map->addDiedEnemyToCache(enemies[static_cast<std::size_t>(i)]);
    // The repeat comes when the pool is already full. The check for duplicates must therefore come
    // before the check for room, or this enemy would be taken off the map while still pooled.
    map->addDiedEnemyToCache(enemies[0]);
    EXPECT_EQ(Enemy::enemyCacheArray.size(), 31u);
    EXPECT_EQ(enemies[0]->getStatus(), STATUS_POOLED);
    // Parked enemies are moved far off the map and hidden, since they remain in the scene.
    EXPECT_EQ(enemies[0]->getPosition(), platform::Vec2(-1000, -1000));
    EXPECT_FALSE(enemies[0]->isVisible());
    EXPECT_EQ(enemies[0]->getParent(), map) << "a parked enemy stays a child of the map";
    map->addDiedEnemyToCache(enemies[31]);
    EXPECT_EQ(Enemy::enemyCacheArray.size(), 31u);
    EXPECT_EQ(enemies[31]->getParent(), nullptr) << "the 32nd leaves the map";
    // The factory reuses parked enemies from the front.
    EXPECT_EQ(map->enemyFactory(2), enemies[0]);
    // Taking an enemy from the factory removes it from the pool, so it cannot be handed out twice.
    EXPECT_EQ(Enemy::enemyCacheArray.size(), 30u);
}

TEST_F(CropAndOutcomeTest, GoingMapEmptiesThePool)
{
    writeWaves("1 1 1");
    ASSERT_TRUE(loadMap("short.tmx"));
    Enemy* enemy = Enemy::create();
    map->addChild(enemy);
    map->addDiedEnemyToCache(enemy);
    ASSERT_EQ(Enemy::enemyCacheArray.size(), 1u);
    map->removeFromParent();
    // Cleared before the step that frees the map, so the fixture keeps no pointer to it.
    map = nullptr;
    step(1);  // the autorelease pool lets the map go
    // The pool is static and outlives a map. Enemies left in it would be handed to the next map
    // after their own had gone.
    EXPECT_TRUE(Enemy::enemyCacheArray.empty());
    EXPECT_EQ(TivTMXTiledMap::sharedMap(), nullptr);
}

}  // namespace
