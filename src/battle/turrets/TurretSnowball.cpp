// TurretSnowball: its burst and slow.
#include "battle/turrets/TurretSnowball.h"

namespace {
constexpr int kFireAnimations[kTurretLevelCount] = {156, 157, 158};
constexpr RangeSlow kSlow = {{0, 0, 0}, {60, 90, 120}};
}  // namespace

TurretSnowball* TurretSnowball::create() { return platform::makeAutoreleased<TurretSnowball>(); }

TurretSnowball::TurretSnowball() : TurretRange(TURRET_SNOWBALL, kFireAnimations, kSlow) {}
