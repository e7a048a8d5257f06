// What a bullet's hit does: whether it takes part against a unit, whether it touches it, the splash
// around the point hit, the damage, poison and slow it leaves, and the units it hit, which let it go
// when it dies.
#include "battle/bullets/BulletBase.h"

#include "battle/BattleTrace.h"
#include "battle/TivTMXTiledMap.h"
#include "battle/turrets/TurretConstants.h"
#include "battle/units/Enemy.h"
#include "battle/units/Obstacle.h"
#include "data/GameGlobal.h"
#include "platform/actions/Animate.h"

#include <algorithm>
#include <cmath>

BulletBase::~BulletBase()
{
    if (gridEntry.grid) gridEntry.grid->remove(this);
    handOffHits();
}

void BulletBase::initLV(TurretLevel level)
{
    turretLevel = level;
    refreshGrid();  // a beam's width follows the level
}

void BulletBase::setPosition(platform::Vec2 position)
{
    platform::Node::setPosition(position);
    refreshGrid();
}

void BulletBase::refreshGrid()
{
    if (gridEntry.grid) gridEntry.grid->moved(this);
}

bool BulletBase::mayHit(const Enemy& enemy) const
{
    return ignoresFocus() || !getConvergeable() || getConvergeTarget() == &enemy;
}

bool BulletBase::mayHit(const Obstacle& obstacle) const
{
    if (ignoresFocus()) return true;
    if (getConvergeable()) {
        if (getConvergeTarget() == &obstacle) return true;
        // A passing focus shot at an obstacle crosses the others too.
        const TivTMXTiledMap* map = TivTMXTiledMap::sharedMap();
        return !getBombable() && map && map->isFocusObstacle();
    }
    // Bullets that end at their first hit fly over obstacles; passing ones hit every obstacle they cross.
    return !getBombable();
}

bool BulletBase::touches(const BattleTarget& target) { return target.bulletHitRect().intersectsRect(getRect()); }

void BulletBase::strike(Enemy& enemy)
{
    if (getSplashRange() <= 0) return;
    if (TivTMXTiledMap* map = TivTMXTiledMap::sharedMap())
        map->searchTargetAndAttack(enemy.getPosition(), getSplashRange(), static_cast<float>(getSplashHurt()),
                                   turretType, false, this);
}

void BulletBase::strike(Obstacle& obstacle)
{
    if (getSplashRange() <= 0) return;
    if (TivTMXTiledMap* map = TivTMXTiledMap::sharedMap())
        map->searchTargetAndAttack(obstacle.getPosition(), getSplashRange(), static_cast<float>(getSplashHurt()),
                                   turretType, true, this);
}

float BulletBase::damageToEnemy() const { return GameGlobal::sharedGlobal().getTurretHurt(turretType, turretLevel); }

void BulletBase::hitEnemy(Enemy& enemy)
{
    // A bullet that ends at its first hit ends here, even when the hit kills.
    if (getBombable()) destroy();
    if (getCutHPBool()) enemy.setCutHPValue(getCutHPValue(), getCutHPTotalCount(), turretType);
    const float damage = damageToEnemy();
    battletrace::enemyHit(enemy, turretType, getKindName(), damage);
    if (!enemy.takeDamage(damage, turretType, "bullet")) return;
    if (getCutSpeedBool()) slowEnemy(enemy);
    enemy.showAttackedAni(turretType);
}

void BulletBase::hitObstacle(Obstacle& obstacle)
{
    if (getCutHPBool()) obstacle.setCutHPValue(getCutHPValue(), getCutHPTotalCount(), turretType);
    // Obstacles take whole-number damage.
    const float damage = std::trunc(GameGlobal::sharedGlobal().getTurretHurt(turretType, turretLevel));
    battletrace::obstacleHit(obstacle, turretType, getKindName(), damage);
    if (obstacle.loseHealth(damage)) obstacle.showAttackedAni(turretType);
    // Unlike an enemy, the obstacle finishes the bullet after the damage.
    if (getBombable()) destroy();
}

void BulletBase::slowEnemy(Enemy& enemy) const
{
    const TurretConstants* kind = turretConstants(turretType);
    if (!kind) return;
    const int frames = getCutRate() == 0 ? std::min(getCutSpeedTotalCount(), stopLimit) : getCutSpeedTotalCount();
    enemy.laySlow(kind->slowSlot, frames, getCutRate());
}

void BulletBase::rememberHitOn(BattleTarget* target) { hitTargets.push_back(target); }

void BulletBase::forgetTarget(BattleTarget* target)
{
    auto found = std::find(hitTargets.begin(), hitTargets.end(), target);
    if (found != hitTargets.end()) hitTargets.erase(found);
}

void BulletBase::handOffHits()
{
    std::vector<BattleTarget*> targets;
    targets.swap(hitTargets);
    for (BattleTarget* target : targets) target->onBulletDying(this);
}
