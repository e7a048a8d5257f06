// The enemy's walk along the road, frame by frame.
#include "EnemyWalk.h"

#include <cmath>

namespace levels {

namespace {

constexpr float kTurnDistance = 4.0f;
// Ten minutes at 60 frames per second: the slowest enemy crosses any 14 × 8 road in far less.
constexpr int kFrameLimit = 60 * 60 * 10;

platform::Vec2 velocityFor(int direction, float speed)
{
    switch (direction) {
    case 1: return {0, speed};
    case 2: return {speed, 0};
    case 3: return {0, -speed};
    case 4: return {-speed, 0};
    default: return {0, 0};
    }
}

}  // namespace

WalkOutcome walkEnemy(const WalkRoad& road, float speed, bool doubleSpeed)
{
    const float step = doubleSpeed ? speed * 2 : speed;
    platform::Vec2 position = road.start;
    platform::Vec2 velocity = velocityFor(road.startDirection, step);
    WalkOutcome outcome;
    const float margin = 64;
    for (int frame = 1; frame <= kFrameLimit; ++frame) {
        outcome.frames = frame;
        if (outcome.waypointsTurned < static_cast<int>(road.waypoints.size())) {
            const WalkPoint& next = road.waypoints[static_cast<std::size_t>(outcome.waypointsTurned)];
            if (std::fabs(position.x - next.position.x) < kTurnDistance &&
                std::fabs(position.y - next.position.y) < kTurnDistance) {
                velocity = velocityFor(next.direction, step);
                ++outcome.waypointsTurned;
            }
        }
        position = position + velocity;
        outcome.lastPosition = position;
        if (road.crop.containsPoint(position)) {
            outcome.reachedCrop = true;
            return outcome;
        }
        if (position.x < -margin || position.y < -margin || position.x > road.mapPixels.width + margin ||
            position.y > road.mapPixels.height + margin || (velocity.x == 0 && velocity.y == 0))
            return outcome;
    }
    return outcome;
}

}  // namespace levels
