// Focus fire: the taps that pick an enemy or an obstacle for every turret, and finding what a tap hit.
#include "battle/TivTMXTiledMap.h"

#include "battle/BattleScreenHooks.h"
#include "battle/units/Enemy.h"
#include "battle/units/Obstacle.h"
#include "framework/TivAudioManager.h"

#include <cmath>

using platform::Vec2;

// Returns the first living enemy whose position is near the tap, so array order decides between
// overlapping ones. The reach is 30 units, inclusive sideways but not in height: for an enemy at
// (200, 100), a tap at (230, 100) hits and one at (200, 130) misses.
Enemy* TivTMXTiledMap::getConvergeEnemy(Vec2 p) const
{
    for (Enemy* enemy : enemyArray) {
        if (enemy->getStatus() != STATUS_LIVE || !enemy->isAlive()) continue;  // a falling one is no focus
        const Vec2& e = enemy->getPosition();
        if (std::fabs(e.x - p.x) <= 30 && std::fabs(e.y - p.y) < 30) return enemy;
    }
    return nullptr;
}

Obstacle* TivTMXTiledMap::getConvergOBSTACLE(Vec2 p) const
{
    for (Obstacle* obstacle : obstacleArray)
        if (obstacle->getStatus() == STATUS_LIVE && obstacle->getRect().containsPoint(p)) return obstacle;
    return nullptr;
}

void TivTMXTiledMap::handleTouchForRoad(Vec2 p)
{
    Enemy* enemy = getConvergeEnemy(p);
    // A miss ends here, before anything is cleared, so the current focus stays.
    if (!enemy) {
        korvanel::TivAudioManager::sharedTivAudioManager()->playSound("music/other/selectfault.mp3");
        return;
    }
    if (gameLayer) gameLayer->removeFocusFireThings();
    if (focusObstacle) {
        clearFocusObstacle();
    } else if (focusEnemy) {
        // Compared before the clear, because focusEnemy cannot be relied on afterwards.
        const bool same = focusEnemy == enemy;
        clearFocusEnemy();
        if (same) return;  // a second tap on the target ends focus fire
    }
    enemy->setConvergeCeiling(focusMarkerCeiling);
    enemy->setConvergeVisible(true);
    setFocusEnemy(enemy);
}

// Mirrors handleTouchForRoad, clearing the old target first so that an enemy and an obstacle are
// not in focus together. A miss is silent here, but the screen has already been told of the tap.
void TivTMXTiledMap::handleTouchForObstacle(Vec2 p)
{
    if (gameLayer) gameLayer->removeSecondWavePauseGameThings();
    Obstacle* obstacle = getConvergOBSTACLE(p);
    if (!obstacle) return;
    if (focusEnemy) {
        clearFocusEnemy();
    } else if (focusObstacle) {
        const bool same = focusObstacle == obstacle;
        clearFocusObstacle();
        if (same) return;
    }
    obstacle->setConvergeCeiling(focusMarkerCeiling);
    obstacle->setConvergeVisible(true);
    setFocusObstacle(obstacle);
}
