// Upgrade and sell prices of a turret.
#include "battle/TurretPrices.h"

#include "data/GameGlobal.h"

int turretUpgradePrice(int type, TurretLevel level)
{
    if (level < TURRET_LV1 || level >= TURRET_LV3) return 0;
    return GameGlobal::sharedGlobal().getTurretCoinNums(type, level + 1);
}

int turretSellPrice(int type, TurretLevel level)
{
    const GameGlobal& global = GameGlobal::sharedGlobal();
    int paid = 0;
    for (int step = TURRET_LV1; step <= level && step <= TURRET_LV3; ++step)
        paid += global.getTurretCoinNums(type, step);
    // In whole numbers: 0.8 in floating point would round 80% of some totals one coin short.
    return paid * 8 / 10;
}
