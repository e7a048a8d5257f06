// The cluster bomb launcher: a rotating shooter whose bombs burst into smaller ones.
#pragma once

#include "battle/turrets/TurretRotatingShooter.h"

class TurretClusterBomb : public TurretRotatingShooter {
public:
    static TurretClusterBomb* create();
    TurretClusterBomb();

protected:
    BulletBase* createBullet() override;
};
