// The arrow: it ends at its target and splashes around it.
#pragma once

#include "battle/bullets/FlyingBullet.h"

class BulletArrow : public FlyingBullet {
public:
    static BulletArrow* create();
    BulletArrow();
};
