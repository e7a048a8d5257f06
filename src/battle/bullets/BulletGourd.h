// The gourd's seed: a small bullet that ends at its first hit.
#pragma once

#include "battle/bullets/FlyingBullet.h"

class BulletGourd : public FlyingBullet {
public:
    static BulletGourd* create();
    BulletGourd();
};
