// The bubble: it slows the enemy it bursts on.
#pragma once

#include "battle/bullets/FlyingBullet.h"

class BulletBubble : public SlowingBullet {
public:
    static BulletBubble* create();
    BulletBubble();
};
