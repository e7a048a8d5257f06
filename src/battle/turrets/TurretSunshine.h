// The sunshine: an area turret that burns everything in its circle.
#pragma once

#include "battle/turrets/TurretRange.h"

class TurretSunshine : public TurretRange {
public:
    static TurretSunshine* create();
    TurretSunshine();
};
