// The electronic ball's lightning: a beam that stretches from the ball to its target.
#pragma once

#include "battle/bullets/BeamBullet.h"

class BulletElectronicBall : public BeamBullet {
public:
    static BulletElectronicBall* create();
    BulletElectronicBall();
    bool init() override;
};
