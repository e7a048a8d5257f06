// TurretSnowflake: its bullet and spin.
#include "battle/turrets/TurretSnowflake.h"

#include "battle/bullets/BulletSnowflake.h"

// Gives TurretDirectShooter a spin of one turn per second and a new BulletSnowflake for each shot.
TurretSnowflake* TurretSnowflake::create() { return platform::makeAutoreleased<TurretSnowflake>(); }

TurretSnowflake::TurretSnowflake() : TurretDirectShooter(TURRET_SNOWFLAKE, 1.0f) {}

BulletBase* TurretSnowflake::createBullet() { return BulletSnowflake::create(); }
