// The clover: a direct shooter of leaves that pass through what they hit.
#pragma once

#include "battle/turrets/TurretDirectShooter.h"

class TurretClover : public TurretDirectShooter {
public:
    static TurretClover* create();
    TurretClover();

protected:
    BulletBase* createBullet() override;
};
