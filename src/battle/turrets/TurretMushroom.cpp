// TurretMushroom: its burst and slow.
#include "battle/turrets/TurretMushroom.h"

namespace {
// Hands the area turret base this kind's burst animations and slow, both tables read by turret
// level.
constexpr int kFireAnimations[kTurretLevelCount] = {147, 148, 149};
// No factor is 0, so slowLength never shortens these lengths.
constexpr RangeSlow kSlow = {{0.9f, 0.8f, 0.7f}, {60, 90, 120}};
}  // namespace

TurretMushroom* TurretMushroom::create() { return platform::makeAutoreleased<TurretMushroom>(); }

TurretMushroom::TurretMushroom() : TurretRange(TURRET_MUSHROOM, kFireAnimations, kSlow) {}
