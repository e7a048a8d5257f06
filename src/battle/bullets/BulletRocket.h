// The rocket: it flies through everything on its way and splashes around each hit.
#pragma once

#include "battle/bullets/FlyingBullet.h"

class BulletRocket : public FlyingBullet {
public:
    static BulletRocket* create();
    BulletRocket();
};
