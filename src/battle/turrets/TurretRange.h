// The area turrets (sunshine, mushroom, snowball): no bullet; when anything is in reach they burst
// and hurt every enemy and obstacle in their circle at once, and two of them slow the enemies hit.
#pragma once

#include "battle/turrets/TurretBase.h"

// The slow a burst lays in the kind's slot (its row's slow slot), by level.
struct RangeSlow {
    float factors[kTurretLevelCount];
    float frames[kTurretLevelCount];
};

class TurretRange : public TurretBase {
public:
    // A kind whose row has no slow slot passes no slow.
    TurretRange(TurretType type, const int (&fireAnimations)[kTurretLevelCount], const RangeSlow& slow = {});

    bool init() override;
    void launchTurret() override { scheduleUpdate(); }
    void update(float dt) override;

    bool isInAttackRange() const;
    void attack();
    void showFireAni();
    void fire();
    // Frames of battle time of the slow a burst lays now; a stop is cut short of the next burst.
    int slowLength() const;

protected:
    void attackStep() override { attack(); }

    platform::RefPtr<platform::Animate> fireAnimates[kTurretLevelCount];
    platform::Sprite* effectSprite = nullptr;
    bool slows = false;
    RangeSlow slow;
};
