// The snowflake: it slows its target and splashes, slowing, around it.
#pragma once

#include "battle/bullets/FlyingBullet.h"

class BulletSnowflake : public SlowingBullet {
public:
    static BulletSnowflake* create();
    BulletSnowflake();
};
