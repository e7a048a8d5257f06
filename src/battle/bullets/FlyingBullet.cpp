// The flying bullet kinds' shared set-up, step and hit square.
#include "battle/bullets/FlyingBullet.h"

#include "battle/turrets/TurretConstants.h"
#include "platform/actions/Animate.h"
#include "presentation/AnimationManager.h"

// `look` is kept as a reference, so the argument must outlive the bullet; the kinds pass constants
// that last for the whole program.
FlyingBullet::FlyingBullet(const BulletLook& bulletLook) : BulletBase(bulletLook.type), look(bulletLook)
{
    AnimationManager* animations = AnimationManager::getInstance();
    // The animations for all levels are made up front, whatever level the bullet is given later.
    for (int level = 0; level < kTurretLevelCount; ++level)
        setLevelAnimate(static_cast<TurretLevel>(level),
                        animations->createAnimate(static_cast<TivAnimationType>(look.animations[level])));
}

bool FlyingBullet::init()
{
    initSP();
    return true;
}

void FlyingBullet::launchBullet()
{
    initLaunchBullet();
    scheduleUpdate();
}

void FlyingBullet::update(float dt)
{
    (void)dt;
    if (paused || (look.liveOnly && status != STATUS_LIVE)) return;
    // The order decides which position the focus check sees: the one before this frame's move or
    // the one after it.
    if (look.focusFirst) {
        updateConvergeable();
        updateMove();
    } else {
        updateMove();
        updateConvergeable();
    }
}

platform::Rect FlyingBullet::getRect()
{
    const platform::Vec2& p = getPosition();
    // The position is the centre: at (100, 100) a side of 40 covers 80 to 120 on both axes.
    const float half = look.hitSide / 2;
    const platform::Rect square(p.x - half, p.y - half, look.hitSide, look.hitSide);
    if (look.storesRect) rect = square;
    return square;
}

int FlyingBullet::getSplashHurt() const
{
    const TurretConstants* kind = turretConstants(turretType);
    // A turret type without a row gives no splash instead of reading through null.
    return kind ? kind->splash.hurt[turretLevel] : 0;
}

int FlyingBullet::getSplashRange() const
{
    const TurretConstants* kind = turretConstants(turretType);
    return kind ? kind->splash.range[turretLevel] : 0;
}

SlowingBullet::SlowingBullet(const BulletLook& bulletLook, const float (&rates)[kTurretLevelCount],
                             const int (&counts)[kTurretLevelCount])
    : FlyingBullet(bulletLook)
{
    for (int level = 0; level < kTurretLevelCount; ++level) {
        cutRates[level] = rates[level];
        cutCounts[level] = counts[level];
    }
    // Slowing is on by default; a derived constructor's body runs later and can still turn it off.
    cutSpeedBool = true;
}
