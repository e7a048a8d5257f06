// What the flying bullet kinds share: their looks by level, the square they hit with, the order of
// their per-frame step, and their splash, from their turret kind's row. Each kind is this with its
// own numbers.
#pragma once

#include "battle/bullets/BulletBase.h"

struct BulletLook {
    const char* name;  // the class's name, for the trace
    TurretType type;
    int animations[kTurretLevelCount];  // looping body animation per turret level
    float hitSide;                      // side of the square centred on the bullet that hits
    bool storesRect;                    // the square is also kept in `rect`
    bool focusFirst;                    // the step checks the focus before it moves
    bool liveOnly;                      // the step does nothing once the bullet is spent
};

class FlyingBullet : public BulletBase {
public:
    explicit FlyingBullet(const BulletLook& look);

    using BulletBase::init;
    bool init() override;
    void launchBullet() override;
    void update(float dt) override;
    platform::Rect getRect() override;
    // The splash of the turret kind's row: damage at its centre, and its radius (0 for none).
    int getSplashHurt() const override;
    int getSplashRange() const override;
    const char* getKindName() const override { return look.name; }

protected:
    const BulletLook& look;
};

// The kinds that slow what they hit: a speed factor and a length in frames per turret level.
class SlowingBullet : public FlyingBullet {
public:
    SlowingBullet(const BulletLook& look, const float (&rates)[kTurretLevelCount],
                  const int (&counts)[kTurretLevelCount]);

    float getCutRate() const override { return cutRates[turretLevel]; }
    int getCutSpeedTotalCount() const override { return cutCounts[turretLevel]; }

protected:
    float cutRates[kTurretLevelCount];
    int cutCounts[kTurretLevelCount];
};
