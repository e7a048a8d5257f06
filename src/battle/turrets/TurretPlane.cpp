// TurretPlane: its bullet.
#include "battle/turrets/TurretPlane.h"

#include "battle/bullets/BulletPlane.h"

// Adds only the kind, the Hold rule for a lost target and a new BulletPlane per shot to
// TurretRotatingShooter.
TurretPlane* TurretPlane::create() { return platform::makeAutoreleased<TurretPlane>(); }

TurretPlane::TurretPlane() : TurretRotatingShooter(TURRET_PLANE, LostTarget::Hold) {}

BulletBase* TurretPlane::createBullet() { return BulletPlane::create(); }
