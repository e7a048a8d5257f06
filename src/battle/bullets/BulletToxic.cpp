// BulletToxic's numbers and its poison length.
#include "battle/bullets/BulletToxic.h"

#include "platform/base/Random.h"

namespace {
const BulletLook kLook = {"BulletToxic", TURRET_TOXIC, {120, 121, 122}, 6, false, false, false};
constexpr float kPoisonPerFrame[kTurretLevelCount] = {0.1f, 0.15f, 0.2f};
}  // namespace

BulletToxic* BulletToxic::create() { return platform::makeAutoreleased<BulletToxic>(); }

BulletToxic::BulletToxic() : FlyingBullet(kLook) { cutHPBool = true; }

// turretLevel indexes the table directly, so it must stay between 0 and kTurretLevelCount - 1.
float BulletToxic::getCutHPValue() const { return kPoisonPerFrame[turretLevel]; }

// Each call draws a new number and advances the shared generator, so two calls for one hit may
// disagree.
int BulletToxic::getCutHPTotalCount() const
{
    const double x = platform::nextRandomDouble();
    if (x < 0.3) return 300;
    if (x < 0.5) return 240;
    return 180;
}
