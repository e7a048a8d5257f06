// The clover's spinning leaf: it passes through what it hits, hurting each enemy once.
#pragma once

#include "battle/bullets/FlyingBullet.h"

class BulletClover : public FlyingBullet {
public:
    static BulletClover* create();
    BulletClover();
};
