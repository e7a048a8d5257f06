// BulletClover's numbers.
#include "battle/bullets/BulletClover.h"

namespace {
// The square reaches 10 either side of the bullet, and each getRect() call also leaves it in
// `rect`.
const BulletLook kLook = {"BulletClover", TURRET_CLOVER, {111, 112, 113}, 20, true, false, false};
}  // namespace

BulletClover* BulletClover::create() { return platform::makeAutoreleased<BulletClover>(); }

BulletClover::BulletClover() : FlyingBullet(kLook) {}
