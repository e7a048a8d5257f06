// One icicle of the icepick's fan.
#pragma once

#include "battle/bullets/FlyingBullet.h"

class BulletIcepick : public FlyingBullet {
public:
    static BulletIcepick* create();
    BulletIcepick();
};
