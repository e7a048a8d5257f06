// What a turret costs to raise and what it brings back when sold, from the level's price table.
#pragma once

#include "data/TurretType.h"

// The price of the level after `level`; 0 at level 3, which has none.
int turretUpgradePrice(int type, TurretLevel level);
// Four fifths of everything paid for the turret up to `level`, rounded down.
int turretSellPrice(int type, TurretLevel level);
