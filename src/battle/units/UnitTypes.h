// The kinds shared by the units of a battle: their life state, the enemy type numbers and the
// waypoint record of the road.
#pragma once

#include "platform/base/Geometry.h"

// Shared by enemies, obstacles and bullets; the numbers are compared and stored as ints.
enum StatusType : int {
    STATUS_LIVE = 1,
    STATUS_DEAD = 2,
    STATUS_POOLED = 3,
};

// 1..52: four theme groups of 13 kinds. Kind ((type - 1) mod 13) + 1, group ((type - 1) div 13) + 1.
using EnemyType = int;

inline constexpr int kEnemyTypeFirst = 1;
inline constexpr int kEnemyTypeLast = 52;
inline constexpr int kEnemyKindsPerGroup = 13;

inline bool isKnownEnemyType(EnemyType type) { return type >= kEnemyTypeFirst && type <= kEnemyTypeLast; }
// The kind of a type number: reduced by 13 until it is at most 13 (so a number below 1 stays as it is).
inline int baseEnemyKind(EnemyType type)
{
    int kind = type;
    while (kind > kEnemyKindsPerGroup) kind -= kEnemyKindsPerGroup;
    return kind;
}
// Kinds 7..13 are the large enemies: they wait longer to spawn and eat two crop health points.
inline bool isLargeEnemyType(EnemyType type)
{
    const int kind = baseEnemyKind(type);
    return kind >= 7 && kind <= 13;
}

// Directions everywhere in the battle.
enum Direction : int {
    DIRECTION_UP = 1,     // +y
    DIRECTION_RIGHT = 2,  // +x
    DIRECTION_DOWN = 3,   // -y
    DIRECTION_LEFT = 4,   // -x
};
inline bool isDirection(int value) { return value >= DIRECTION_UP && value <= DIRECTION_LEFT; }

// One waypoint of the road: where it is, the direction an enemy takes on reaching it, and its
// place in the road.
struct TivPoint {
    platform::Vec2 position;
    int direction = 0;
    int order = 0;

    TivPoint() = default;
    TivPoint(platform::Vec2 p, int d, int o) : position(p), direction(d), order(o) {}
    bool operator<(const TivPoint& other) const { return order < other.order; }
};
