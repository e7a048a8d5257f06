// Coins, the two outcomes of a battle and the bonuses that end it.
#include "battle/TivTMXTiledMap.h"

#include "battle/BattleScreenHooks.h"
#include "battle/BattleTrace.h"
#include "battle/units/Enemy.h"
#include "battle/units/EnemyKinds.h"
#include "data/GameGlobal.h"
#include "framework/TivAudioManager.h"

void TivTMXTiledMap::addCoinNums(int coins, const char* reason)
{
    _currentCoinNum += coins;
    battletrace::coinsChanged(_currentCoinNum, coins, reason);
    if (gameLayer) gameLayer->showCoinNums();
}

void TivTMXTiledMap::reduceCoinNums(int coins, const char* reason)
{
    _currentCoinNum -= coins;
    battletrace::coinsChanged(_currentCoinNum, -coins, reason);
    if (gameLayer) gameLayer->showCoinNums();
}

void TivTMXTiledMap::addCoinNumByEnemyType(Enemy* enemy)
{
    addCoinNums(coinRewardOf(enemy->getEnemyType(), enemy->getOriginalHP()), "enemy");
}

int TivTMXTiledMap::medalForCropHealth(int hp)
{
    // The heal prop can lift the crop above 10; that is still a perfect defence.
    if (hp >= kFullCropHealth) return 3;
    if (hp >= 8) return 2;
    if (hp >= 6) return 1;
    return 0;
}

void TivTMXTiledMap::updateCheckGamePassed()
{
    // A level without waves (it cannot be made from a valid wave file) never counts as won.
    if (!allWavesSpawned || totalWaves < 1 || !enemyArray.empty() || sugarHP <= 0 || battleOver) return;
    pauseMap();
    unscheduleUpdate();
    battleOver = true;
    const int medal = medalForCropHealth(sugarHP);
    korvanel::TivAudioManager::sharedTivAudioManager()->playSound("music/bonus.mp3");
    GameGlobal& global = GameGlobal::sharedGlobal();
    global.setMedal(medal);
    global.nextMap();
    battletrace::battleWon(medal, sugarHP, totalWaves);
    if (gameLayer) gameLayer->showForPass(totalWaves, medal);
}

void TivTMXTiledMap::loseBattle()
{
    pauseMap();
    unscheduleUpdate();
    battleOver = true;
    if (currentWave >= totalWaves) currentWave = totalWaves;
    battletrace::battleLost(currentWave, totalWaves);
    if (gameLayer) gameLayer->showForFail(currentWave);
}

void TivTMXTiledMap::randCollectItem() { battletrace::collectItemDropped(); }

void TivTMXTiledMap::showHarvest()
{
    if (harvestShown) return;
    harvestShown = true;
    battletrace::harvest();
}
