// How the game's own enemies walk a level's road, for the validator: the level's map is loaded
// headless as the battle loads it, each enemy type of the theme is put on the start point as the
// map spawns it, first at normal and then at double game speed, and frames are stepped until every
// enemy has reached the crop's rectangle, left the map or run out of frames.
//
// This file is the validator's only way into the battle's map and Enemy: walkLevel is the one call
// the checks make.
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

struct LevelWalk {
    bool started = false;
    std::string refusal;             // the battle's own line, when it does not start the level
    int waypoints = 0;               // as the battle reads the road
    std::vector<WalkOutcome> walks;  // the theme's 13 enemy types at normal speed, then at double
};

// Walks the level of `files` with the asset root of `files`. Deterministic: the game's random
// numbers are seeded, and the walk of an enemy is bounded by its road's length.
LevelWalk walkLevel(const LevelFiles& files);

}  // namespace levels
