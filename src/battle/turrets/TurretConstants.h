// The numbers that tell the eighteen turret kinds apart: bullet speed, whether their bullets end at
// the first hit, the fire-sound throttle, the muzzle, the attack animations and the map z-order.
#pragma once

#include "data/TurretType.h"

struct TurretConstants {
    float bulletSpeed;    // points per frame along the unit direction; 0 for kinds without bullets
    bool bombable;        // fired bullets end at their first hit
    float soundThrottle;  // seconds before the fire sound may play again; 0 plays it at every shot
    bool muzzleAhead;     // bullets leave 10 points ahead along the top sprite's facing
    int attackAnimations[kTurretLevelCount];
    int mapZOrder;
};

const TurretConstants& turretConstants(TurretType type);
