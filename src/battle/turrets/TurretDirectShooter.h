// The direct shooters (clover, sunflower, snowflake): one spinning bullet flies at the target at
// once; the top never turns.
#pragma once

#include "battle/turrets/TurretBase.h"

class TurretDirectShooter : public TurretBase {
public:
    // `spinSeconds`: how long the bullet takes for one whole turn.
    TurretDirectShooter(TurretType type, float spinSeconds);

    void launchTurret() override;
    void attackEnemy();

protected:
    void attackStep() override { attackEnemy(); }
    virtual BulletBase* createBullet() = 0;

    float spinSeconds;
};
