// TurretSnowball: its burst and slow.
#include "battle/turrets/TurretSnowball.h"

namespace {
constexpr int kFireAnimations[kTurretLevelCount] = {156, 157, 158};
// A stop of 60, 90 or 120 frames of battle time, cut short before the next burst (TurretRange).
constexpr RangeSlow kSlow = {{0, 0, 0}, {60, 90, 120}};
}  // namespace

TurretSnowball* TurretSnowball::create() { return platform::makeAutoreleased<TurretSnowball>(); }

TurretSnowball::TurretSnowball() : TurretRange(TURRET_SNOWBALL, kFireAnimations, kSlow) {}
