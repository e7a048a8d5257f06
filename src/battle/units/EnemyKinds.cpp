// The per-kind table of enemies.
#include "battle/units/EnemyKinds.h"

#include <algorithm>

namespace {

// Answers for an enemy type's flight, speed, size and coins from a table with one row per base
// kind. Both functions turn away unknown types before they index with baseEnemyKind(type) - 1, so
// the order of the rows is what ties them to their kinds.
struct KindRow {
    EnemyKindNumbers firstGroup;   // types 1..13
    EnemyKindNumbers otherGroups;  // types 14..52
    int fixedCoins;                // 0: paid by health
};

const KindRow kKinds[kEnemyKindsPerGroup] = {
    {{false, 1.4f, 70}, {true, 2.0f, 70}, 0},    {{false, 1.4f, 70}, {true, 2.0f, 70}, 0},
    {{false, 1.4f, 70}, {true, 2.0f, 70}, 0},    {{false, 1.4f, 70}, {true, 2.0f, 70}, 0},
    {{false, 1.4f, 70}, {true, 2.0f, 70}, 0},    {{false, 1.4f, 70}, {true, 2.0f, 70}, 0},
    {{false, 1.5f, 70}, {true, 1.5f, 80}, 260},  {{false, 1.2f, 90}, {true, 1.2f, 80}, 270},
    {{false, 1.0f, 90}, {true, 1.0f, 80}, 280},  {{false, 0.8f, 90}, {true, 0.8f, 80}, 290},
    {{false, 0.7f, 90}, {true, 0.7f, 80}, 300},  {{true, 0.6f, 90}, {true, 0.6f, 80}, 310},
    {{true, 0.5f, 110}, {true, 0.5f, 100}, 320},
};

}  // namespace

EnemyKindNumbers enemyKindNumbers(EnemyType type)
{
    if (!isKnownEnemyType(type)) return {false, 1.4f, 70};
    const KindRow& row = kKinds[baseEnemyKind(type) - 1];
    if (type <= kEnemyKindsPerGroup) return row.firstGroup;
    // A copy, so one type can differ in size while the shared row stays as it is.
    EnemyKindNumbers numbers = row.otherGroups;
    if (type == 39) numbers.size = 110;  // the third group's largest kind is drawn bigger
    return numbers;
}

int coinRewardOf(EnemyType type, float originalHP)
{
    if (!isKnownEnemyType(type)) return 0;
    const KindRow& row = kKinds[baseEnemyKind(type) - 1];
    if (row.fixedCoins > 0) return row.fixedCoins;
    const int byHealth = static_cast<int>(originalHP / 20.0f);
    // Health 500 pays 25 coins; 200 would give 10 and is raised to 15, and anything above 5200
    // stays at 260.
    return std::clamp(byHealth, 15, 260);
}
