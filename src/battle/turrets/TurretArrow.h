// The arrow turret: a rotating shooter whose arrows splash where they land.
#pragma once

#include "battle/turrets/TurretRotatingShooter.h"

class TurretArrow : public TurretRotatingShooter {
public:
    static TurretArrow* create();
    TurretArrow();

protected:
    BulletBase* createBullet() override;
};
