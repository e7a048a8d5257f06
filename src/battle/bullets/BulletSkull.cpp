// BulletSkull's numbers.
#include "battle/bullets/BulletSkull.h"

#include "platform/base/Random.h"

namespace {
const BulletLook kLook = {"BulletSkull", TURRET_SKULL, {138, 139, 140}, 6, true, false, false};
// A speed factor of 0 is a full stop at each level; only its length grows, from 50 to 100 frames.
constexpr float kRates[kTurretLevelCount] = {0.0f, 0.0f, 0.0f};
constexpr int kCounts[kTurretLevelCount] = {50, 80, 100};
}  // namespace

BulletSkull* BulletSkull::create() { return platform::makeAutoreleased<BulletSkull>(); }

BulletSkull::BulletSkull() : SlowingBullet(kLook, kRates, kCounts)
{
    const double x = platform::nextRandomDouble();
    // Replaces the true that SlowingBullet's constructor set, so most skulls carry no stop.
    cutSpeedBool = x >= 0.4 && x <= 0.5;
}
