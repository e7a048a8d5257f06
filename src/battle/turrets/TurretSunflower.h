// The sunflower: a direct shooter of seeds that splash.
#pragma once

#include "battle/turrets/TurretDirectShooter.h"

class TurretSunflower : public TurretDirectShooter {
public:
    static TurretSunflower* create();
    TurretSunflower();

protected:
    BulletBase* createBullet() override;
};
