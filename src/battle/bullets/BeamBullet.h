// What the two continuous beams share: the turret owns one as its child, shows, turns and
// stretches it while it burns a target; the beam never moves, is never in the map's bullet array
// and hurts nothing itself.
#pragma once

#include "battle/bullets/BulletBase.h"

struct BeamLook {
    const char* name;
    TurretType type;
    int animations[kTurretLevelCount];
    platform::Size sizes[kTurretLevelCount];
};

class BeamBullet : public BulletBase {
public:
    explicit BeamBullet(const BeamLook& look);

    using BulletBase::init;
    void launchBullet() override;
    void update(float dt) override { (void)dt; }
    const char* getKindName() const override { return look.name; }
    // The beam of `level`: its size, and its animation restarted at the game's speed.
    void upgrade(TurretLevel level);

protected:
    // Sets the body up once the kind has made its picture.
    void initBeam(platform::Sprite* picture);

    const BeamLook& look;
};
