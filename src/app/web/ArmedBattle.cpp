// Arming the running battle for the page's measurement, tile for tile as the desktop's turret
// benchmark (bench/BattleTurretsBench.cpp, its column-by-column layout) does.
#include "app/web/ArmedBattle.h"

#include "battle/TivTMXTiledMap.h"
#include "battle/turrets/TurretBase.h"
#include "battle/units/Enemy.h"
#include "platform/base/Random.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TransitionScene.h"
#include "screens/battle/LayerGamePlay.h"

namespace web {

namespace {

constexpr int kTurrets = 60;
constexpr int kEnemies = 31;
constexpr int kSpacingFrames = 15;
constexpr int kWarmUpFrames = 120;
// The map's start counter reaches this when its opening count is over and it takes turrets.
constexpr int kReadyCounter = 7;
// Far more than the map's opening takes; a battle that never gets ready is no battle to measure.
constexpr int kMostFramesToReady = 3600;

TivTMXTiledMap* runningMap()
{
    platform::Director* director = platform::Director::getInstance();
    platform::Scene* scene = director->getRunningScene();
    if (scene && scene->isTransition()) scene = static_cast<platform::TransitionScene*>(scene)->getInScene();
    if (!scene) return nullptr;
    // The map is the battle screen's, not the scene's own child.
    for (platform::Node* child : scene->getChildren())
        if (auto* screen = dynamic_cast<LayerGamePlay*>(child)) return screen->getMap();
    return nullptr;
}

}  // namespace

bool battleIsOnStage() { return runningMap() != nullptr; }

bool armRunningBattle(ArmedBattle& armed)
{
    platform::Director* director = platform::Director::getInstance();
    TivTMXTiledMap* map = runningMap();
    if (!map) return false;
    map->setFreezing(true);  // the enemies are the ones walked on below, not the map's waves
    for (int frame = 0; frame < kMostFramesToReady && map->getStartCounter() < kReadyCounter; ++frame) director->step();
    if (map->getStartCounter() < kReadyCounter) return false;
    platform::seedRandom(12);
    int placed = 0;
    for (int column = 0; column < TivTMXTiledMap::kGridColumns && placed < kTurrets; ++column)
        for (int row = 0; row < TivTMXTiledMap::kGridRows && placed < kTurrets; ++row) {
            if (map->getTileState(column, row) == TILE_ROAD) continue;
            const platform::Vec2 centre(column * 64.0f + 32, row * 64.0f + 32);
            TurretBase* turret = map->attemptPutTurret(centre, placed % kTurretTypeCount);
            if (!turret) continue;
            for (int next = TURRET_LV2; next <= (placed / 6) % 3; ++next)
                turret->setTurretLevel(static_cast<TurretLevel>(next));
            ++placed;
        }
    if (placed < kTurrets) return false;
    for (int i = 0; i < kEnemies; ++i) {
        map->addEnemy();
        map->getEnemyArray().back()->setHP(1e7f);
        for (int frame = 0; frame < kSpacingFrames; ++frame) director->step();
    }
    for (int frame = 0; frame < kWarmUpFrames; ++frame) director->step();
    armed.turrets = static_cast<int>(map->getTurretArray().size());
    armed.enemies = static_cast<int>(map->getEnemyArray().size());
    armed.bullets = static_cast<int>(map->getBulletArray().size());
    return true;
}

}  // namespace web
