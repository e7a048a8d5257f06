// TurretBubble: its bullet.
#include "battle/turrets/TurretBubble.h"

#include "battle/bullets/BulletBubble.h"

// Makes a TURRET_BUBBLE rotating shooter set to LostTarget::FireBlind, with a BulletBubble made
// per createBullet call.
TurretBubble* TurretBubble::create() { return platform::makeAutoreleased<TurretBubble>(); }

TurretBubble::TurretBubble() : TurretRotatingShooter(TURRET_BUBBLE, LostTarget::FireBlind) {}

BulletBase* TurretBubble::createBullet() { return BulletBubble::create(); }
