// TurretGourd: its bullet.
#include "battle/turrets/TurretGourd.h"

#include "battle/bullets/BulletGourd.h"

// Adds only the kind, the Hold rule for a lost target and a new BulletGourd per shot to
// TurretRotatingShooter.
TurretGourd* TurretGourd::create() { return platform::makeAutoreleased<TurretGourd>(); }

TurretGourd::TurretGourd() : TurretRotatingShooter(TURRET_GOURD, LostTarget::Hold) {}

BulletBase* TurretGourd::createBullet() { return BulletGourd::create(); }
