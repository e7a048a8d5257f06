// The sunflower's seed: it bursts on its target and splashes everything around it.
#pragma once

#include "battle/bullets/FlyingBullet.h"

class BulletSunflower : public FlyingBullet {
public:
    static BulletSunflower* create();
    BulletSunflower();
};
