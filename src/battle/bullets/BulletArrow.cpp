// BulletArrow's numbers.
#include "battle/bullets/BulletArrow.h"

namespace {
// Hands its constant look to the FlyingBullet base and overrides nothing; create returns an
// autoreleased instance.
const BulletLook kLook = {"BulletArrow", TURRET_ARROW, {153, 154, 155}, 6, false, true, false};
}  // namespace

BulletArrow* BulletArrow::create() { return platform::makeAutoreleased<BulletArrow>(); }

BulletArrow::BulletArrow() : FlyingBullet(kLook) {}
