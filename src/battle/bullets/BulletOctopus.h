// One ink drop of the octopus's ring; it hits whatever it crosses, focus or not.
#pragma once

#include "battle/bullets/FlyingBullet.h"

class BulletOctopus : public FlyingBullet {
public:
    static BulletOctopus* create();
    BulletOctopus();

    bool ignoresFocus() const override { return true; }
};
