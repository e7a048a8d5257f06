// How an enemy walks a level's road, for the validator: from the start it moves its speed every
// frame in its direction; on a frame that begins less than 4 points from the next waypoint in both
// axes it takes that waypoint's direction (without being set onto the point); it has reached the
// crop once its position lies in the crop's 40 × 40 rectangle.
//
// This is the validator's own copy of the enemy's movement rule. It sits alone in this file so
// that it can be switched to the battle's Enemy (battle/units) once that is built with the tools:
// walkEnemy is the one call the checks make.
#pragma once

#include "platform/base/Geometry.h"

#include <vector>

namespace levels {

struct WalkPoint {
    platform::Vec2 position;
    int direction = 0;
};

struct WalkRoad {
    platform::Vec2 start;
    int startDirection = 0;
    std::vector<WalkPoint> waypoints;  // in walking order
    platform::Rect crop;               // where an enemy counts as having reached the crop
    platform::Size mapPixels;
};

struct WalkOutcome {
    int waypointsTurned = 0;  // waypoints turned at, in order, before the walk ended
    bool reachedCrop = false;
    int frames = 0;
    platform::Vec2 lastPosition;
};

// Walks one enemy of `speed` points per frame; at double game speed every step is twice as long.
// The walk ends at the crop, when the enemy has left the map by more than a tile, or after a limit
// far beyond any road's length.
WalkOutcome walkEnemy(const WalkRoad& road, float speed, bool doubleSpeed);

}  // namespace levels
