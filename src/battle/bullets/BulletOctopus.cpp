// BulletOctopus's numbers.
#include "battle/bullets/BulletOctopus.h"

namespace {
// The square reaches 20 either way, and a spent drop neither moves nor checks its focus in
// update().
const BulletLook kLook = {"BulletOctopus", TURRET_OCTOPUS, {150, 151, 152}, 40, false, false, true};
}  // namespace

BulletOctopus* BulletOctopus::create() { return platform::makeAutoreleased<BulletOctopus>(); }

BulletOctopus::BulletOctopus() : FlyingBullet(kLook) {}
