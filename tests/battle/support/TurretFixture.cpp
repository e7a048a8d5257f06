// The turret suites' battle.
#include "battle/support/TurretFixture.h"

#include "battle/bullets/BulletBase.h"
#include "data/GameGlobal.h"

namespace testsupport {

void TurretFixture::SetUp()
{
    BattleFixture::SetUp();
    // The coin count is static and would otherwise carry over from the test before.
    TivTMXTiledMap::_currentCoinNum = 0;
}

void TurretFixture::startBattle(const std::string& fixtureName)
{
    std::string waves = "1 40";
    for (int i = 0; i < 40; ++i) waves += " 1";
    writeWaves(waves);
    // A failed assertion returns from this method only, so the caller goes on with a null map.
    ASSERT_TRUE(loadMap(fixtureName));
    // Spawning is held before the start hold is stepped through, so that no enemy walks in by
    // itself when the battle begins.
    map->setFreezing(true);
    stepUntilBattleRuns();
}

// Each call spawns one more enemy, which is then the last in the array, and moves it from its
// spawn place to the given point.
Enemy* TurretFixture::enemyAt(platform::Vec2 p, float hp)
{
    map->addEnemy();
    Enemy* enemy = map->getEnemyArray().back();
    enemy->setPosition(p);
    enemy->setFreezeNumber(Enemy::kFrozenMark + 1);
    enemy->setHP(hp);
    return enemy;
}

TurretBase* TurretFixture::turretAt(platform::Vec2 p, TurretType type, TurretLevel level)
{
    TurretBase* turret = map->attemptPutTurret(map->postionToTileCenterGL(p), type);
    if (!turret) return nullptr;
    // Levels are raised one at a time, so a TURRET_LV3 turret passes through TURRET_LV2 as it
    // would in play.
    for (int next = TURRET_LV2; next <= level; ++next) turret->setTurretLevel(static_cast<TurretLevel>(next));
    return turret;
}

int TurretFixture::countBullets(TurretType type) const
{
    int count = 0;
    // Bullets still in the array but no longer live are left out.
    for (BulletBase* bullet : map->getBulletArray())
        if (bullet->getTurretType() == type && bullet->getStatus() == STATUS_LIVE) ++count;
    return count;
}

Obstacle* TurretFixture::typedObstacle() const
{
    for (Obstacle* obstacle : map->getObstacleArray())
        if (obstacle->hasType()) return obstacle;
    return nullptr;
}

}  // namespace testsupport
