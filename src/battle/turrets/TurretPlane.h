// The plane: a rotating shooter whose shot is a long beam along its facing.
#pragma once

#include "battle/turrets/TurretRotatingShooter.h"

class TurretPlane : public TurretRotatingShooter {
public:
    static TurretPlane* create();
    TurretPlane();

protected:
    BulletBase* createBullet() override;
};
