// TurretRocket: its bullet.
#include "battle/turrets/TurretRocket.h"

#include "battle/bullets/BulletRocket.h"

// Adds only the kind, the Hold rule for a lost target and a new BulletRocket per shot to
// TurretRotatingShooter.
TurretRocket* TurretRocket::create() { return platform::makeAutoreleased<TurretRocket>(); }

TurretRocket::TurretRocket() : TurretRotatingShooter(TURRET_ROCKET, LostTarget::Hold) {}

BulletBase* TurretRocket::createBullet() { return BulletRocket::create(); }
