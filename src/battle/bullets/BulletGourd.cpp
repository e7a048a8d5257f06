// BulletGourd's numbers.
#include "battle/bullets/BulletGourd.h"

namespace {
// A side of 6 reaches only 3 either way, and the bullet moves before its focus is checked.
const BulletLook kLook = {"BulletGourd", TURRET_GOURD, {108, 109, 110}, 6, false, false, false};
}  // namespace

BulletGourd* BulletGourd::create() { return platform::makeAutoreleased<BulletGourd>(); }

BulletGourd::BulletGourd() : FlyingBullet(kLook) {}
