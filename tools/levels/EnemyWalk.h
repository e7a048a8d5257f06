// A level as the game's own battle loads it, for the validator: the level's map is loaded headless
// as the battle loads it, its tile-state table is read as the map starts, then each enemy type of
// the theme is put on the start point as the map spawns it, first at normal and then at double
// game speed, and frames are stepped until every enemy has reached the crop's rectangle, left the
// map or run out of frames.
//
// This file is the validator's only way into the battle's map and Enemy: loadInBattle is the one
// call the checks make, once per level.
#pragma once

#include "LevelCheck.h"

#include "battle/units/UnitTypes.h"
#include "platform/base/Geometry.h"

#include <string>
#include <vector>

namespace levels {

struct WalkOutcome {
    EnemyType type = 0;
    bool doubleSpeed = false;
    int waypointsTurned = 0;  // waypoints turned at, in the road's order, before the walk ended
    bool reachedCrop = false;
    int frames = 0;
    platform::Vec2 lastPosition;
};

struct LevelInBattle {
    bool started = false;
    std::string refusal;             // the battle's own line, when it does not start the level
    TileStates tiles{};              // the battle's table as the map starts, when it started
    int waypoints = 0;               // as the battle reads the road
    std::vector<WalkOutcome> walks;  // the theme's 13 enemy types at normal speed, then at double
};

// Loads the level of `files` with the asset root of `files` and walks it. The game itself only
// starts the levels its level list (data/subject.txt) names; another is refused so. Deterministic:
// the game's random numbers are seeded, and the walk of an enemy is bounded by its road's length.
LevelInBattle loadInBattle(const LevelFiles& files);

}  // namespace levels
