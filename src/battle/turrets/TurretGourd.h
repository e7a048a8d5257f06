// The gourd: a rotating shooter of small seeds; its fire sound plays at every shot.
#pragma once

#include "battle/turrets/TurretRotatingShooter.h"

class TurretGourd : public TurretRotatingShooter {
public:
    static TurretGourd* create();
    TurretGourd();

protected:
    BulletBase* createBullet() override;
};
