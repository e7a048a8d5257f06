// What a held or ended battle must not do, and whom its turrets may aim at: no beam sounds from a
// held map, nothing of the map moves or pays after the outcome, the obstacles falling as the
// battle is won count as cleared, and an enemy already falling is neither target nor focus.
#include "battle/support/RecordingScreen.h"
#include "battle/support/TurretFixture.h"

#include "battle/units/Obstacle.h"
#include "presentation/MusicManager.h"

#include <gtest/gtest.h>

namespace {

using platform::Vec2;

const Vec2 kTurretTile(416, 224);

class BattleHoldAndWinTest : public testsupport::TurretFixture {};

TEST_F(BattleHoldAndWinTest, AHeldMapSilencesABurningBeamUntilPlayResumes)
{
    startBattle();
    struct Case {
        TurretType type;
        Vec2 at;
        bool (MusicManager::*loopOn)() const;
    };
    const Case cases[] = {{TURRET_ELECTRONIC_BALL, kTurretTile, &MusicManager::isElectronicBallLoopOn},
                          {TURRET_FIRE_GOURD, kTurretTile + Vec2(-192, 0), &MusicManager::isFireGourdLoopOn}};
    MusicManager* music = MusicManager::sharedMusic();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TurretBase* turret = turretAt(c.at, c.type);
        ASSERT_NE(turret, nullptr);
        Enemy* enemy = enemyAt(c.at + Vec2(0, 66), 1e9f);
        ASSERT_TRUE(stepUntil([&] { return (music->*c.loopOn)(); }, 300));
        map->pauseMap();  // the pause button, the pause dialog and the help all hold it so
        EXPECT_FALSE((music->*c.loopOn)()) << "silent as the map is held";
        for (int frame = 0; frame < 30; ++frame) {
            step(1);
            ASSERT_FALSE((music->*c.loopOn)()) << "silent on held frame " << frame;
        }
        map->resumeMap();
        EXPECT_TRUE(stepUntil([&] { return (music->*c.loopOn)(); }, 3)) << "the beam still burns: its loop is back";
        enemy->destroy();
        step(60);
    }
}

// A battle of one enemy on the winding road with its obstacles, won by killing that enemy: the
// win comes a fixed calm after the enemy has left the road.
class WinEdgeTest : public testsupport::BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        startOneEnemyBattle();
    }
    void startOneEnemyBattle()
    {
        if (map) map->removeFromParent();
        step(1);
        useLevel(1, 1);  // a won battle has moved the game on to the next map
        writeWaves("1 1 1");
        screen.calls.clear();
        TivTMXTiledMap::_currentCoinNum = 0;
        map = loadMap("serpentine_obstacles.tmx");
        ASSERT_TRUE(map);
        map->initGameLayer(&screen);
        stepUntilBattleRuns();
        for (int i = 0; i < 600 && map->getEnemyArray().empty(); ++i) step(1);
        ASSERT_EQ(map->getEnemyArray().size(), 1u);
    }
    // Kills the enemy and steps until the map has taken it off the road.
    void removeTheEnemy()
    {
        Enemy* enemy = map->getEnemyArray().front();
        enemy->showAttacked(1.0e6f, TURRET_SUNSHINE);
        for (int i = 0; i < 300 && !map->getEnemyArray().empty(); ++i) step(1);
        ASSERT_TRUE(map->getEnemyArray().empty());
    }
    bool won() const { return !screen.calls.empty() && screen.calls.back().rfind("showForPass", 0) == 0; }
    bool stepUntilWon()
    {
        for (int i = 0; i < 300 && !won(); ++i) step(1);
        return won();
    }
    testsupport::RecordingScreen screen;
};

TEST_F(WinEdgeTest, ObstaclesFallingAsTheBattleIsWonCountAsClearedAndPayNothingLater)
{
    // A first battle times the calm; the second destroys every obstacle two frames before its end.
    removeTheEnemy();
    int calm = 0;
    while (calm < 300 && !won()) {
        step(1);
        ++calm;
    }
    ASSERT_TRUE(won());
    startOneEnemyBattle();
    removeTheEnemy();
    step(calm - 2);
    ASSERT_FALSE(won());
    for (Obstacle* obstacle : map->getObstacleArray()) obstacle->destroy();
    ASSERT_TRUE(stepUntilWon());
    ASSERT_FALSE(map->getObstacleArray().empty()) << "the obstacles are still falling";
    EXPECT_TRUE(map->areObstaclesCleared());
    EXPECT_TRUE(map->isHarvestShown()) << "every obstacle was destroyed before the win";
    const int coins = TivTMXTiledMap::_currentCoinNum;
    const int turrets = static_cast<int>(map->getTurretArray().size());
    step(300);
    EXPECT_EQ(TivTMXTiledMap::_currentCoinNum, coins) << "a frozen map pays for no obstacle";
    EXPECT_EQ(static_cast<int>(map->getTurretArray().size()), turrets) << "nor places one's turret";
    EXPECT_EQ(map->getDroppedPropCount(), 0) << "nor drops one's prop box";
}

TEST_F(WinEdgeTest, APoisonedObstacleLosesNoHealthAfterTheOutcome)
{
    Obstacle* poisoned = map->getObstacleArray().front();
    poisoned->setCutHPValue(1.0f, 100000);
    step(5);
    ASSERT_LT(poisoned->getHP(), poisoned->getOriginalHP());
    removeTheEnemy();
    ASSERT_TRUE(stepUntilWon());
    EXPECT_FALSE(map->areObstaclesCleared());
    EXPECT_FALSE(map->isHarvestShown());
    const float health = poisoned->getHP();
    step(300);
    EXPECT_EQ(poisoned->getHP(), health);
}

// A held map holds its obstacles' poison as well: the battle's course does not go on under a pause.
TEST_F(WinEdgeTest, APauseHoldsAnObstaclesPoison)
{
    Obstacle* poisoned = map->getObstacleArray().front();
    poisoned->setCutHPValue(1.0f, 100000);
    step(5);
    map->pauseMap();
    const float health = poisoned->getHP();
    step(60);
    EXPECT_EQ(poisoned->getHP(), health);
    map->resumeMap();
    step(5);
    EXPECT_LT(poisoned->getHP(), health);
}

TEST_F(BattleHoldAndWinTest, AFallingEnemyIsNeitherTargetNorFocus)
{
    startBattle();
    TurretBase* arrow = turretAt(kTurretTile, TURRET_ARROW);
    ASSERT_NE(arrow, nullptr);
    Enemy* falling = enemyAt(kTurretTile + Vec2(40, 0));
    Enemy* living = enemyAt(kTurretTile + Vec2(90, 0));
    falling->showAttacked(1.0e6f, TURRET_SUNSHINE);
    ASSERT_FALSE(falling->isAlive());
    ASSERT_TRUE(map->getEnemyArray().contains(falling)) << "its death still plays";
    EXPECT_EQ(arrow->getTargetEnemy(), living);
    EXPECT_EQ(map->getConvergeEnemy(falling->getPosition()), nullptr);
    const int bullets = countBullets(TURRET_ARROW);
    int frames = 0;
    while (frames < 60 && countBullets(TURRET_ARROW) == bullets) {
        step(1);
        ++frames;
    }
    EXPECT_LE(frames, 10) << "it shoots the living enemy at once";
}

}  // namespace
