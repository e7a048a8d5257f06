// The numbers of each enemy kind: whether it flies, how fast it walks, how big it is, what it does to
// the crop and what it pays.
#pragma once

#include "battle/units/UnitTypes.h"

struct EnemyKindNumbers {
    bool flyable;
    float speed;  // map points per frame at normal speed
    float size;   // side of the square body, points
};

// The row for a type number; a type outside 1..52 walks, at 1.4, with a body of 70.
EnemyKindNumbers enemyKindNumbers(EnemyType type);
// Coins for a killed enemy made with `originalHP`: kinds 1..6 by their health, larger ones fixed;
// nothing for a type outside 1..52.
int coinRewardOf(EnemyType type, float originalHP);
