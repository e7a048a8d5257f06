// The plane's beam: a long strip from the muzzle along the plane's facing that flashes in and out
// over 0.4 s and hurts every enemy and obstacle it crosses once. It does not move.
#pragma once

#include "battle/bullets/FlyingBullet.h"

class BulletPlane : public FlyingBullet {
public:
    static constexpr float kFlashSeconds = 0.2f;

    static BulletPlane* create();
    BulletPlane();

    using FlyingBullet::init;
    bool init() override;
    void launchBullet() override;
    // The beam's foot, 12 wide at level 1 and 40 above, the strip's full length; tested turned by
    // getBodyRotation() about its foot.
    platform::Rect getRect() override;
    float getBodyRotation() const override;

    // The beam hits whatever it crosses, focus or not, and meets a unit when it crosses the circle
    // of the unit's body.
    bool ignoresFocus() const override { return true; }
    bool touches(const BattleTarget& target) override;
    // The box of the turned strip.
    platform::Rect hitBounds() override;
};
