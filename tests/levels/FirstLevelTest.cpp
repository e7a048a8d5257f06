// The first map of the first theme carries the first-time tutorial, whose hints point at fixed
// places of the screen: the tile it asks the player to build on, the road where it asks for focus
// fire and the obstacle it points its finger at.
#include "EnemyWalk.h"
#include "LevelMap.h"

#include "battle/TileState.h"
#include "platform/base/AutoreleasePool.h"

#include <gtest/gtest.h>

namespace {

const levels::LevelFiles kFirstLevel{VANTROBEL_ASSET_ROOT "/", 1, 1};

class FirstLevelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        auto read = levels::readLevelMap(kFirstLevel.tmx(), error);
        platform::AutoreleasePool::shared().drain();
        ASSERT_TRUE(read) << error;
        map = *read;
    }
    levels::LevelMap map;

    // The battle's own tile table of the level.
    static levels::TileStates tilesInBattle()
    {
        const levels::LevelInBattle battle = levels::loadInBattle(kFirstLevel);
        EXPECT_TRUE(battle.started) << battle.refusal;
        return battle.tiles;
    }
};

}  // namespace

TEST_F(FirstLevelTest, TheTileTheBuildHintPointsAtIsFree)
{
    // The hint's tap area is x 320..385, y 130..190: the tile of column 5, row 2 from the bottom.
    EXPECT_EQ(tilesInBattle()[5][2], TILE_TOUCHABLE);
}

TEST_F(FirstLevelTest, TheRoadRunsWhereTheFocusHintWaitsForAnEnemy)
{
    // The hint shows once an enemy stands at x >= 348 below y 370, within reach of a turret on the
    // hinted tile (range 120 + 35 around (352, 160)).
    const levels::TileStates states = tilesInBattle();
    bool seen = false;
    for (int column = 5; column < 14; ++column)
        for (int row = 0; row < 5; ++row) {
            const float x = column * 64 + 32.0f, y = row * 64 + 32.0f;
            const bool inReach = (x - 352) * (x - 352) + (y - 160) * (y - 160) <= 155.0f * 155.0f;
            seen = seen || (states[column][row] == TILE_ROAD && x >= 348 && inReach);
        }
    EXPECT_TRUE(seen);
}

TEST_F(FirstLevelTest, AnObstacleStandsWhereTheObstacleHintPoints)
{
    // The finger's tip moves to (479, 194).
    bool pointedAt = false;
    for (const levels::MapObstacle& o : map.obstacles) pointedAt = pointedAt || o.rect.containsPoint({479, 194});
    EXPECT_TRUE(pointedAt);
}
