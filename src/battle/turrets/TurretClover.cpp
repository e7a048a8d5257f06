// TurretClover: its bullet and spin.
#include "battle/turrets/TurretClover.h"

#include "battle/bullets/BulletClover.h"

// Makes a TURRET_CLOVER direct shooter, passing 0.5 to its base, with a BulletClover made per
// createBullet call.
TurretClover* TurretClover::create() { return platform::makeAutoreleased<TurretClover>(); }

TurretClover::TurretClover() : TurretDirectShooter(TURRET_CLOVER, 0.5f) {}

BulletBase* TurretClover::createBullet() { return BulletClover::create(); }
