// TurretSunshine: its burst; it slows nothing.
#include "battle/turrets/TurretSunshine.h"

namespace {
constexpr int kFireAnimations[kTurretLevelCount] = {129, 130, 131};
}  // namespace

TurretSunshine* TurretSunshine::create() { return platform::makeAutoreleased<TurretSunshine>(); }

TurretSunshine::TurretSunshine() : TurretRange(TURRET_SUNSHINE, kFireAnimations) {}
