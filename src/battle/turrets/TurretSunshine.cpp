// TurretSunshine: its burst and slow.
#include "battle/turrets/TurretSunshine.h"

namespace {
// Configures a TurretRange with one fire animation for each turret level and a slow setting, and
// hands out autoreleased instances.
constexpr int kFireAnimations[kTurretLevelCount] = {129, 130, 131};
constexpr RangeSlow kSlow = {-1, {1, 1, 1}, {0, 0, 0}};
}  // namespace

TurretSunshine* TurretSunshine::create() { return platform::makeAutoreleased<TurretSunshine>(); }

TurretSunshine::TurretSunshine() : TurretRange(TURRET_SUNSHINE, kFireAnimations, kSlow) {}
