// The skull: a rotating shooter; now and then its bullet stops the enemy it hits.
#pragma once

#include "battle/turrets/TurretRotatingShooter.h"

class TurretSkull : public TurretRotatingShooter {
public:
    static TurretSkull* create();
    TurretSkull();

protected:
    BulletBase* createBullet() override;
};
