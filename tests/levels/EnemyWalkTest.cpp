// The enemy's walk as the validator plays it: turning within 4 points of a waypoint, reaching the
// crop's rectangle, and the ways a road loses its walkers.
#include "EnemyWalk.h"

#include <gtest/gtest.h>

namespace {

using levels::WalkOutcome;
using levels::WalkRoad;
using platform::Vec2;

// Right along y = 160 from x = 32, up at (352, 160) to the crop at (352, 352).
WalkRoad bend(Vec2 turnAt, int turnTo = 1)
{
    WalkRoad road;
    road.start = {32, 160};
    road.startDirection = 2;
    road.waypoints = {{turnAt, turnTo}};
    road.crop = platform::Rect(352 - 20, 352 - 20, 40, 40);
    road.mapPixels = {896, 512};
    return road;
}

}  // namespace

TEST(EnemyWalkTest, EveryKindAtBothSpeedsTurnsAndReachesTheCrop)
{
    for (float speed : {0.5f, 0.6f, 0.7f, 0.8f, 1.0f, 1.2f, 1.4f, 1.5f, 2.0f}) {
        for (bool doubleSpeed : {false, true}) {
            const WalkOutcome walk = levels::walkEnemy(bend({352, 160}), speed, doubleSpeed);
            EXPECT_EQ(walk.waypointsTurned, 1) << speed << (doubleSpeed ? " double" : "");
            EXPECT_TRUE(walk.reachedCrop) << speed << (doubleSpeed ? " double" : "");
        }
    }
}

TEST(EnemyWalkTest, AWaypointBesideTheLineIsTurnedAtOnlyWithinFourPoints)
{
    struct Case {
        float offset;  // of the waypoint across the line the enemy walks
        bool turns;
    };
    const Case cases[] = {{0, true}, {3.9f, true}, {-3.9f, true}, {4.0f, false}, {-4.0f, false}, {10, false}};
    for (const Case& c : cases) {
        WalkRoad road = bend({352, 160 + c.offset});
        road.crop = platform::Rect(352 - 20, 352 + c.offset - 20, 40, 40);
        const WalkOutcome walk = levels::walkEnemy(road, 1.4f, false);
        EXPECT_EQ(walk.waypointsTurned == 1, c.turns) << c.offset;
        EXPECT_EQ(walk.reachedCrop, c.turns) << c.offset;
    }
}

TEST(EnemyWalkTest, AnEnemyIsNotSetOntoTheWaypointItTurnsAt)
{
    // At 0.8 a frame from x = 32 the enemy first stands within 4 points of x = 352 at about 348,
    // turns there and keeps that x all the way up.
    const WalkOutcome walk = levels::walkEnemy(bend({352, 160}), 0.8f, false);
    ASSERT_TRUE(walk.reachedCrop);
    EXPECT_GT(walk.lastPosition.x, 347.9f);
    EXPECT_LT(walk.lastPosition.x, 349.0f);
}

TEST(EnemyWalkTest, AWrongTurnOrACropOffTheRoadIsNeverReached)
{
    const WalkOutcome down = levels::walkEnemy(bend({352, 160}, 3), 1.4f, false);  // turns away from the crop
    EXPECT_EQ(down.waypointsTurned, 1);
    EXPECT_FALSE(down.reachedCrop);

    WalkRoad farCrop = bend({352, 160});
    farCrop.crop = platform::Rect(600, 332, 40, 40);
    EXPECT_FALSE(levels::walkEnemy(farCrop, 2.0f, true).reachedCrop);
}
