// BulletSunflower's numbers.
#include "battle/bullets/BulletSunflower.h"

namespace {
// With the focus checked first, the check uses the position the bullet held before this frame's
// move.
const BulletLook kLook = {"BulletSunflower", TURRET_SUNFLOWER, {123, 124, 125}, 6, false, true, false};
}  // namespace

BulletSunflower* BulletSunflower::create() { return platform::makeAutoreleased<BulletSunflower>(); }

BulletSunflower::BulletSunflower() : FlyingBullet(kLook) {}
