// The snowflake turret: a direct shooter of flakes that slow and splash.
#pragma once

#include "battle/turrets/TurretDirectShooter.h"

class TurretSnowflake : public TurretDirectShooter {
public:
    static TurretSnowflake* create();
    TurretSnowflake();

protected:
    BulletBase* createBullet() override;
};
