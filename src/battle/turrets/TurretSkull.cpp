// TurretSkull: its bullet.
#include "battle/turrets/TurretSkull.h"

#include "battle/bullets/BulletSkull.h"

// Builds a rotating shooter that holds its fire when the target is lost, and limits each bullet's
// stop to longestStop.
TurretSkull* TurretSkull::create() { return platform::makeAutoreleased<TurretSkull>(); }

TurretSkull::TurretSkull() : TurretRotatingShooter(TURRET_SKULL, LostTarget::Hold) {}

BulletBase* TurretSkull::createBullet()
{
    BulletSkull* bullet = BulletSkull::create();
    // A null bullet is passed on; the base's fire then shoots nothing.
    if (bullet) bullet->limitStop(longestStop());
    return bullet;
}
