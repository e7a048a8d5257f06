// The toxic turret: a rotating shooter of poison that fires at the remembered point if its target is lost.
#pragma once

#include "battle/turrets/TurretRotatingShooter.h"

class TurretToxic : public TurretRotatingShooter {
public:
    static TurretToxic* create();
    TurretToxic();

protected:
    BulletBase* createBullet() override;
};
