// TurretArrow: its bullet.
#include "battle/turrets/TurretArrow.h"

#include "battle/bullets/BulletArrow.h"

// Makes a TURRET_ARROW rotating shooter that holds its fire setting at LostTarget::Hold and hands
// out a BulletArrow per createBullet call.
TurretArrow* TurretArrow::create() { return platform::makeAutoreleased<TurretArrow>(); }

TurretArrow::TurretArrow() : TurretRotatingShooter(TURRET_ARROW, LostTarget::Hold) {}

BulletBase* TurretArrow::createBullet() { return BulletArrow::create(); }
