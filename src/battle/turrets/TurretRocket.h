// The rocket launcher: a rotating shooter whose rockets fly through and splash.
#pragma once

#include "battle/turrets/TurretRotatingShooter.h"

class TurretRocket : public TurretRotatingShooter {
public:
    static TurretRocket* create();
    TurretRocket();

protected:
    BulletBase* createBullet() override;
};
