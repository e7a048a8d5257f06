// Coins, the two outcomes of a battle and the bonuses that end it.
#include "battle/TivTMXTiledMap.h"

#include "battle/BattleOverlays.h"
#include "battle/BattleScreenHooks.h"
#include "battle/BattleTrace.h"
#include "battle/units/Enemy.h"
#include "battle/units/EnemyKinds.h"
#include "data/BattleResult.h"
#include "data/GameGlobal.h"
#include "framework/TivAudioManager.h"
#include "platform/sprites/Sprite.h"
#include "presentation/MusicManager.h"

// Coin changes pass through addCoinNums and reduceCoinNums, which trace the new balance and hand
// it to the battle screen if there is one. The two endings follow the same path: pause the map,
// stop the update, set battleOver, record the result and only then show the matching screen.
// battleOver is also what keeps updateCheckGamePassed from declaring a win after a loss or a
// second time.
void TivTMXTiledMap::addCoinNums(int coins, const char* reason)
{
    _currentCoinNum += coins;
    battletrace::coinsChanged(_currentCoinNum, coins, reason);
    if (gameLayer) gameLayer->showCoinNums(_currentCoinNum);
    // Coins can arrive while a panel is open, so its choices are checked again against the new
    // balance. The upgrade panel's turret is looked up afresh under the marker, and nothing
    // happens if none stands there.
    if (selectorShown && turretSelector) {
        turretSelector->check(_currentCoinNum);
    } else if (upgradeShown && turretUpgrade && selectionMarker) {
        const platform::Vec2 at = selectionMarker->getPosition();
        if (tileStateByPos(at) == TILE_TURRET)
            if (TurretBase* turret = getTouchedTurret(at)) turretUpgrade->check(turret, _currentCoinNum);
    }
}

void TivTMXTiledMap::reduceCoinNums(int coins, const char* reason)
{
    _currentCoinNum -= coins;
    battletrace::coinsChanged(_currentCoinNum, -coins, reason);
    if (gameLayer) gameLayer->showCoinNums(_currentCoinNum);
}

void TivTMXTiledMap::addCoinNumByEnemyType(Enemy* enemy)
{
    const int coins = coinRewardOf(enemy->getEnemyType(), enemy->getOriginalHP());
    addCoinNums(coins, "enemy");
    const platform::Vec2 p = enemy->getPosition();
    // The coins appear above the enemy: with a height of 60 they start 60 * 0.5 + 10 = 40 over its
    // position.
    showAddCoinAnimation(platform::Vec2(p.x, p.y + enemy->getContentSize().height * 0.5f + 10), coins);
}

// The tests run from the best medal down, so the first match wins: below full health, 8 still
// gives 2, 7 gives 1 and 5 gives 0.
int TivTMXTiledMap::medalForCropHealth(int hp)
{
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
    // Obstacles falling in the last frames were cleared by the player: they count for the harvest.
    if (areObstaclesCleared()) showHarvest();
    const int medal = medalForCropHealth(sugarHP);
    korvanel::TivAudioManager::sharedTivAudioManager()->playSound("music/bonus.mp3");
    // Built only after the harvest check above, because showHarvest sets the harvestShown flag
    // that is stored here.
    const BattleResult result =
        BattleResult::won(medal, sugarHP >= kFullCropHealth, areObstaclesCleared(), harvestShown);
    recordBattleResult(GameGlobal::sharedGlobal(), result);
    battletrace::battleWon(medal, sugarHP, totalWaves);
    if (gameLayer) gameLayer->showForPass(totalWaves, result);
}

void TivTMXTiledMap::loseBattle()
{
    pauseMap();
    unscheduleUpdate();
    battleOver = true;
    if (currentWave >= totalWaves) currentWave = totalWaves;
    recordBattleResult(GameGlobal::sharedGlobal(),
                       BattleResult::lost(sugarHP >= kFullCropHealth, areObstaclesCleared(), harvestShown));
    battletrace::battleLost(currentWave, totalWaves);
    if (gameLayer) gameLayer->showForFail(currentWave);
}
