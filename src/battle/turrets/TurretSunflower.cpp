// TurretSunflower: its bullet and spin.
#include "battle/turrets/TurretSunflower.h"

#include "battle/bullets/BulletSunflower.h"

// Gives TurretDirectShooter a spin of one turn per second and a new BulletSunflower for each shot.
TurretSunflower* TurretSunflower::create() { return platform::makeAutoreleased<TurretSunflower>(); }

TurretSunflower::TurretSunflower() : TurretDirectShooter(TURRET_SUNFLOWER, 1.0f) {}

BulletBase* TurretSunflower::createBullet() { return BulletSunflower::create(); }
