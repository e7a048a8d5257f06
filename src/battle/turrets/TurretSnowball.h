// The snowball: an area turret that also stops what it hits for a while (slot 2).
#pragma once

#include "battle/turrets/TurretRange.h"

class TurretSnowball : public TurretRange {
public:
    static TurretSnowball* create();
    TurretSnowball();
};
