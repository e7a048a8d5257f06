// TurretClusterBomb: its bullet.
#include "battle/turrets/TurretClusterBomb.h"

#include "battle/bullets/BulletClusterBomb.h"

// Makes a TURRET_CLUSTER_BOMB rotating shooter set to LostTarget::Hold, with a BulletClusterBomb
// made per createBullet call.
TurretClusterBomb* TurretClusterBomb::create() { return platform::makeAutoreleased<TurretClusterBomb>(); }

TurretClusterBomb::TurretClusterBomb() : TurretRotatingShooter(TURRET_CLUSTER_BOMB, LostTarget::Hold) {}

BulletBase* TurretClusterBomb::createBullet() { return BulletClusterBomb::create(); }
