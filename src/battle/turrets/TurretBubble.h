// The bubble turret: a rotating shooter of slowing bubbles that fires at the remembered point if its target is lost.
#pragma once

#include "battle/turrets/TurretRotatingShooter.h"

class TurretBubble : public TurretRotatingShooter {
public:
    static TurretBubble* create();
    TurretBubble();

protected:
    BulletBase* createBullet() override;
};
