// BulletRocket's numbers.
#include "battle/bullets/BulletRocket.h"

namespace {
// The square reaches 30 either side of the bullet, and getRect() also keeps a copy of it in
// `rect`.
const BulletLook kLook = {"BulletRocket", TURRET_ROCKET, {141, 142, 143}, 60, true, false, false};
}  // namespace

BulletRocket* BulletRocket::create() { return platform::makeAutoreleased<BulletRocket>(); }

BulletRocket::BulletRocket() : FlyingBullet(kLook) {}
