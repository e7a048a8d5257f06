// The fire gourd's flame: a beam that turns with the gourd and stretches to its target.
#pragma once

#include "battle/bullets/BeamBullet.h"

class BulletFireGourd : public BeamBullet {
public:
    static BulletFireGourd* create();
    BulletFireGourd();
    bool init() override;
};
