// The mushroom: an area turret that also slows what it hits (slot 3).
#pragma once

#include "battle/turrets/TurretRange.h"

class TurretMushroom : public TurretRange {
public:
    static TurretMushroom* create();
    TurretMushroom();
};
