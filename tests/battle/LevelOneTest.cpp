// The first real level, theme 1 map 1, as the game ships it: it starts, and its enemies walk its
// road from the start sign to the crop without leaving the road tiles.
#include "battle/support/BattleFixture.h"
#include "battle/units/Enemy.h"
#include "battle/units/Obstacle.h"
#include "data/GameGlobal.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

#include <gtest/gtest.h>

namespace {

class LevelOneTest : public testsupport::BattleFixture {
protected:
    TivTMXTiledMap* loadLevelOne()
    {
        map = TivTMXTiledMap::create("subject/subject1/tmx/map1.tmx");
        if (map) platform::Director::getInstance()->getRunningScene()->addChild(map);
        return map;
    }
};

TEST_F(LevelOneTest, StartsWithItsWavesRoadObstaclesAndCrop)
{
    ASSERT_TRUE(loadLevelOne());
    // A short, gentle first level: a few waves, a road with turns, obstacles to clear.
    EXPECT_GE(map->getTotalWaves(), 3);
    EXPECT_LE(map->getTotalWaves(), 6);
    EXPECT_FALSE(map->getWayPoints().empty());
    EXPECT_FALSE(map->getObstacleArray().empty());
    for (Obstacle* obstacle : map->getObstacleArray()) EXPECT_TRUE(obstacle->hasType());
    EXPECT_TRUE(map->getMissingPictures().empty()) << "the theme's tileset is in the asset root";
    EXPECT_EQ(map->tileStateByPos(map->getStartPoint()), TILE_ROAD);
    EXPECT_EQ(map->tileStateByPos(map->getEndPoint()), TILE_ROAD);
}

TEST_F(LevelOneTest, EnemiesOfBothSpeedsWalkOnlyRoadTilesToTheCrop)
{
    for (bool doubleSpeed : {false, true}) {
        GameGlobal::sharedGlobal().setSpeedable(doubleSpeed);
        ASSERT_TRUE(loadLevelOne());
        if (doubleSpeed) map->changeToSpeed2x();
        stepUntilBattleRuns();
        int checked = 0;
        for (int frame = 0; frame < 3000 && map->getSugarHP() == 10; ++frame) {
            step(1);
            for (Enemy* enemy : map->getEnemyArray()) {
                if (enemy->getStatus() != STATUS_LIVE) continue;
                ASSERT_EQ(map->tileStateByPos(enemy->getPosition()), TILE_ROAD)
                    << "enemy " << enemy->getSpawnNumber() << " at " << enemy->getPosition().x << ","
                    << enemy->getPosition().y << (doubleSpeed ? " at double speed" : "");
                ++checked;
            }
        }
        EXPECT_EQ(map->getSugarHP(), 9) << "the first enemy reached the crop";
        EXPECT_GT(checked, 300);
        map->removeFromParent();
    }
}

}  // namespace
