// The direct shooters' shot.
#include "battle/turrets/TurretDirectShooter.h"

#include "battle/bullets/BulletBase.h"
#include "platform/actions/Actions.h"

// Shoots without a turning phase: attackEnemy gets a point from aimOrSearch and gives up quietly
// when there is none. Otherwise sound and animation come first, then the subclass makes the bullet
// and fireBullet sends it.
TurretDirectShooter::TurretDirectShooter(TurretType type, float spin) : TurretBase(type), spinSeconds(spin) {}

void TurretDirectShooter::launchTurret()
{
    TurretBase::launchTurret();
    scheduleUpdate();
}

void TurretDirectShooter::attackEnemy()
{
    const std::optional<platform::Vec2> aim = aimOrSearch();
    if (!aim) return;
    const platform::Vec2 target = *aim;
    playFireSound();
    showAttackAni();
    BulletBase* bullet = createBullet();
    if (!bullet) return;
    // The spin repeats without end; spinSeconds is the time for 360 degrees, so 1.0f means one
    // turn a second.
    bullet->runAction(platform::RepeatForever::create(platform::RotateBy::create(spinSeconds, 360)));
    fireBullet(target, bullet);
    setBulletBombTypeAndFireFocusTarget(bullet);
}
