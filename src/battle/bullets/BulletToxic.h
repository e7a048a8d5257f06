// The toxic drop: it poisons the enemy it hits for 180, 240 or 300 frames.
#pragma once

#include "battle/bullets/FlyingBullet.h"

class BulletToxic : public FlyingBullet {
public:
    static BulletToxic* create();
    BulletToxic();

    float getCutHPValue() const override;
    // Drawn afresh at every hit: 300 frames with chance 0.3, 240 with 0.2, else 180.
    int getCutHPTotalCount() const override;
};
