// Locks, burning and speeds of the continuous-fire turrets.
#include "battle/turrets/TurretContinuouslyShoot.h"

#include "battle/BattleTrace.h"
#include "battle/TivTMXTiledMap.h"
#include "battle/bullets/BeamBullet.h"
#include "battle/units/Enemy.h"
#include "battle/units/Obstacle.h"
#include "data/GameGlobal.h"
#include "presentation/MusicManager.h"

#include <algorithm>

using platform::Vec2;

// Keeps a continuous-fire turret locked on one target and hurts that target on each attacking
// frame. getAttackPoint takes a lock while the turret searches, attack() checks it again through
// checkLock before burning, and loseLock returns the turret to searching. The three lock flags,
// lockedEnemy and lockedFocusObject describe one lock together and must change together. A
// subclass supplies rotateTo and the update that moves between the two states.
TurretContinuouslyShoot::TurretContinuouslyShoot(TurretType type) : TurretBase(type) {}

void TurretContinuouslyShoot::launchTurret()
{
    TurretBase::launchTurret();
    scheduleUpdate();
}

bool TurretContinuouslyShoot::isInAttackRange(Vec2 point) const
{
    // The same inclusive limit as isEnemyInReach, so an enemy locked at the edge of reach is not
    // dropped on the next frame for standing still.
    return getPosition().distance(point) <= static_cast<float>(attackRange) + kEnemyReachExtra;
}

Vec2 TurretContinuouslyShoot::getAttackPoint()
{
    TivTMXTiledMap* battle = map();
    if (!battle) return Vec2();
    // The old lock is wiped before the choice, so at most one of the three flags is set
    // afterwards.
    lockOnEnemy = lockOnFocusEnemy = lockOnFocusObstacle = false;
    lockedEnemy.reset();
    lockedFocusObject = nullptr;
    if (isFocusEnemyInReach()) {
        lockOnFocusEnemy = true;
        lockedFocusObject = battle->getFocusEnemy();
        targetEnemy.set(battle->getFocusEnemy());
        return battle->getFocusEnemy()->getPosition();
    }
    if (isFocusObstacleInRange()) {
        lockOnFocusObstacle = true;
        lockedFocusObject = battle->getFocusObstacle();
        targetEnemy.reset();
        const platform::Rect r = battle->getFocusObstacle()->getRect();
        return Vec2(r.getMidX(), r.getMidY());
    }
    Enemy* nearest = getTargetEnemy();
    if (nearest && nearest->getStatus() == STATUS_LIVE) {
        lockOnEnemy = true;
        lockedEnemy.set(nearest);
        targetEnemy.set(nearest);
        return nearest->getPosition();
    }
    return Vec2();
}

void TurretContinuouslyShoot::loseLock()
{
    searching = true;
    attacking = false;
    lockOnEnemy = lockOnFocusEnemy = lockOnFocusObstacle = false;
    lockedEnemy.reset();
    lockedFocusObject = nullptr;
}

void TurretContinuouslyShoot::burnEnemy(Enemy* enemy)
{
    // Only hits on a living enemy are traced, but showAttacked is called either way: an ordinary
    // lock asks for STATUS_LIVE alone and can outlast the enemy's HP.
    if (enemy->isAlive()) battletrace::enemyHit(*enemy, turretType, beam ? beam->getKindName() : "beam", hurt);
    enemy->showAttacked(hurt, turretType);
}

void TurretContinuouslyShoot::burnObstacle(Obstacle* obstacle) { obstacle->showAttacked(hurt, turretType); }

bool TurretContinuouslyShoot::checkLock(Vec2& point, Enemy*& enemy, Obstacle*& obstacle)
{
    enemy = nullptr;
    obstacle = nullptr;
    TivTMXTiledMap* battle = map();
    if (battle && lockOnFocusObstacle) {
        Obstacle* focus = battle->getFocusObstacle();
        // Comparing the stored pointer with the map's present focus notices a focus that moved to
        // something else, without reading through the stored pointer.
        if (focus && focus == lockedFocusObject && focus->isAlive()) {
            const platform::Rect r = focus->getRect();
            point = Vec2(r.getMidX(), r.getMidY());
            obstacle = focus;
            return true;
        }
    } else if (battle && lockOnFocusEnemy) {
        Enemy* focus = battle->getFocusEnemy();
        // Unlike the obstacle, an enemy walks, so its distance is measured again on each check.
        if (focus && focus == lockedFocusObject && focus->isAlive() && isInAttackRange(focus->getPosition())) {
            point = focus->getPosition();
            enemy = focus;
            return true;
        }
    } else if (battle && lockOnEnemy && !isFocusEnemyInReach() && !isFocusObstacleInRange()) {
        // A focus target in reach breaks an ordinary lock; the next search takes the focus.
        Enemy* locked = lockedEnemy.get();
        // This asks for status and distance, not for being nearest, so the beam stays on its enemy
        // when another comes closer.
        if (locked && locked->getStatus() == STATUS_LIVE && isInAttackRange(locked->getPosition())) {
            point = locked->getPosition();
            enemy = locked;
            return true;
        }
    }
    // Attacking without a lock that holds cannot burn anything: search again rather than stall.
    loseLock();
    return false;
}

void TurretContinuouslyShoot::attack()
{
    Vec2 point;
    Enemy* enemy = nullptr;
    Obstacle* obstacle = nullptr;
    // A lost lock ends the frame without damage; searching resumes on the next update.
    if (!checkLock(point, enemy, obstacle)) return;
    // The beam is turned to the target's present point before the hurt is dealt. checkLock fills
    // in either the enemy or the obstacle, so one burn runs per frame.
    rotateTo(point);
    if (enemy) burnEnemy(enemy);
    if (obstacle) burnObstacle(obstacle);
}

void TurretContinuouslyShoot::setTurretLevel(TurretLevel level)
{
    // The base goes first because the beam is then upgraded from the turretLevel field, not from
    // the argument.
    TurretBase::setTurretLevel(level);
    if (beam) beam->upgrade(turretLevel);
    showAttackAni();
}

void TurretContinuouslyShoot::pauseTurret()
{
    TurretBase::pauseTurret();
    MusicManager::sharedMusic()->pauseEffect(turretType);
}

void TurretContinuouslyShoot::resumeTurret()
{
    TurretBase::resumeTurret();
    // The sound paused by pauseTurret is not resumed here; the flag only marks it for a restart.
    soundRestart = true;
}

void TurretContinuouslyShoot::applySpeedToHurt(bool doubleSpeed)
{
    // Set from the table rather than doubled or halved, so that a switch to the speed already
    // running (a restart does that) leaves the damage as it is.
    const float table = GameGlobal::sharedGlobal().getTurretHurt(turretType, turretLevel);
    // With a table hurt of 3, double speed gives 6 however often it is switched on, and normal
    // speed gives 3 again.
    hurt = doubleSpeed ? table * 2 : table;
}

void TurretContinuouslyShoot::changeToSpeed2x()
{
    TurretBase::changeToSpeed2x();
    if (beam) beam->changeToSpeed2x();
    applySpeedToHurt(true);
    showAttackAni();
}

void TurretContinuouslyShoot::changeToSpeed1x()
{
    TurretBase::changeToSpeed1x();
    if (beam) beam->changeToSpeed1x();
    applySpeedToHurt(false);
    showAttackAni();
}
