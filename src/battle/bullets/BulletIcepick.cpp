// BulletIcepick's numbers.
#include "battle/bullets/BulletIcepick.h"

namespace {
// The last flag makes update() return early once the status is no longer STATUS_LIVE, so a spent
// icicle stops moving.
const BulletLook kLook = {"BulletIcepick", TURRET_ICEPICK, {126, 127, 128}, 40, false, false, true};
}  // namespace

BulletIcepick* BulletIcepick::create() { return platform::makeAutoreleased<BulletIcepick>(); }

BulletIcepick::BulletIcepick() : FlyingBullet(kLook) {}
