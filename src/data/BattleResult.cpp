// Recording a battle's result: the one path from its outcome to the saves and the gold.
#include "data/BattleResult.h"

#include "data/GameGlobal.h"
#include "framework/TivUserDefaultManager.h"

int BattleResult::goldFor(bool cropUntouched, bool obstaclesCleared)
{
    return kGoldPerMark * ((cropUntouched ? 1 : 0) + (obstaclesCleared ? 1 : 0));
}

BattleResult BattleResult::won(int medal, bool cropUntouched, bool obstaclesCleared, bool harvest)
{
    return {Outcome::WON, medal, cropUntouched, obstaclesCleared, harvest, goldFor(cropUntouched, obstaclesCleared)};
}

BattleResult BattleResult::lost(bool cropUntouched, bool obstaclesCleared, bool harvest)
{
    return {Outcome::LOST, 0, cropUntouched, obstaclesCleared, harvest, 0};
}

void recordBattleResult(GameGlobal& global, const BattleResult& result)
{
    // The harvest and the medal belong to the level just played: both go in before a win moves
    // the current level on.
    if (result.harvest) global.setHarvest();
    if (result.outcome == BattleResult::Outcome::WON) {
        global.setMedal(result.medal);
        global.nextMap();
    }
    global.saveAllData();
    if (result.gold > 0) korvanel::TivUserDefaultManager::sharedTivUserDefaultManager()->addCurrentGold(result.gold);
}
