// The busy battle the turret and frame benchmarks share: theme 1, map 1 with 60 turrets of every
// kind at all three levels firing at 31 enemies too strong to die, spread along the road, the air
// full of bullets.
#pragma once

#include "BusyBattle.h"

namespace benchsupport {

constexpr int kArmedTurrets = 60;
constexpr int kArmedEnemies = 31;
constexpr int kArmedSpacing = 15;
// Frames the turrets fire before the measurement, so that their bullets fill the air.
constexpr int kArmedWarmUpFrames = 120;
constexpr int kMeasuredFrames = 300;

// Null when the map does not load or the turrets do not all find a tile.
inline TivTMXTiledMap* armedBattle(TurretLayout layout = kByColumn)
{
    TivTMXTiledMap* map = startMapOne(12);
    if (!map) return nullptr;
    if (!placeTurrets(map, kArmedTurrets, layout, kLevelByKindGroup)) return nullptr;
    if (!spawnEnemies(map, kArmedEnemies, kArmedSpacing, 1e7f)) return nullptr;
    stepFrames(kArmedWarmUpFrames);
    return map;
}

}  // namespace benchsupport
