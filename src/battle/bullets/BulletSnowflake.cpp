// BulletSnowflake's numbers.
#include "battle/bullets/BulletSnowflake.h"

namespace {
const BulletLook kLook = {"BulletSnowflake", TURRET_SNOWFLAKE, {132, 133, 134}, 6, false, true, false};
constexpr float kRates[kTurretLevelCount] = {0.8f, 0.7f, 0.6f};
constexpr int kCounts[kTurretLevelCount] = {400, 480, 600};
}  // namespace

BulletSnowflake* BulletSnowflake::create() { return platform::makeAutoreleased<BulletSnowflake>(); }

BulletSnowflake::BulletSnowflake() : SlowingBullet(kLook, kRates, kCounts) {}
