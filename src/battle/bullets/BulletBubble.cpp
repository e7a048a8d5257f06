// BulletBubble's numbers.
#include "battle/bullets/BulletBubble.h"

namespace {
// The square reaches 20 either side of the bullet, and the focus is checked before the frame's
// move.
const BulletLook kLook = {"BulletBubble", TURRET_BUBBLE, {117, 118, 119}, 40, false, true, false};
// Indexed by turret level together with kCounts: 0.8 for 200 frames at the first level, 0.4 for
// 300 at the last.
constexpr float kRates[kTurretLevelCount] = {0.8f, 0.6f, 0.4f};
constexpr int kCounts[kTurretLevelCount] = {200, 240, 300};
}  // namespace

BulletBubble* BulletBubble::create() { return platform::makeAutoreleased<BulletBubble>(); }

BulletBubble::BulletBubble() : SlowingBullet(kLook, kRates, kCounts) {}
