// TurretToxic: its bullet.
#include "battle/turrets/TurretToxic.h"

#include "battle/bullets/BulletToxic.h"

// Configures a rotating shooter whose createBullet supplies a BulletToxic, with FireBlind as its
// choice for a lost target.
TurretToxic* TurretToxic::create() { return platform::makeAutoreleased<TurretToxic>(); }

TurretToxic::TurretToxic() : TurretRotatingShooter(TURRET_TOXIC, LostTarget::FireBlind) {}

BulletBase* TurretToxic::createBullet() { return BulletToxic::create(); }
