// The skull: about one in ten stops the enemy it hits for a while.
#pragma once

#include "battle/bullets/FlyingBullet.h"

class BulletSkull : public SlowingBullet {
public:
    static BulletSkull* create();
    BulletSkull();
    // Fixed when the bullet is made: about one in ten carries the full stop.
    bool carriesStop() const { return cutSpeedBool; }
};
