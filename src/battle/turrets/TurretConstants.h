// The numbers that tell the eighteen turret kinds apart: bullet speed, whether their bullets end at
// the first hit, the fire-sound throttle, the muzzle, the attack animations, the map z-order, and
// what a hit of the kind does and shows on the enemy or obstacle it hits (its slow slot, its splash,
// its hit picture and the marks it leaves).
#pragma once

#include "data/TurretType.h"

// Where on an enemy's body a slow's mark sits.
enum class MarkPlace { Centre, Feet, Head };

// What a hit of the kind shows on what it hits.
struct HitLook {
    int effect = 0;             // the hit animation, an EffectType
    bool blankOnEnemy = false;  // the hit sprite empties when its animation ends (else it keeps the last frame)
    bool blankOnObstacle = false;
    int obstacleRuns = 1;  // how many times the animation runs on an obstacle
    int markEffect = 0;    // looping mark on an enemy while the kind's slow slot runs; 0 for none
    MarkPlace markPlace = MarkPlace::Centre;
    bool markOnlyOnStop = false;  // laid only by a hit that has just set the slot (the skull's rare stop)
    int lastingEffect = 0;        // a mark that stays until death or the next such hit; 0 for none
};

// The splash around the point a bullet of the kind hits; range 0 for kinds that do not splash.
struct SplashNumbers {
    int effect = 0;  // the splash picture, an EffectType
    int hurt[kTurretLevelCount] = {};
    int range[kTurretLevelCount] = {};
};

struct TurretConstants {
    float bulletSpeed;    // points per frame along the unit direction; 0 for kinds without bullets
    bool bombable;        // fired bullets end at their first hit
    float soundThrottle;  // seconds before the fire sound may play again; 0 plays it at every shot
    bool muzzleAhead;     // bullets leave 10 points ahead along the top sprite's facing
    int attackAnimations[kTurretLevelCount];
    int mapZOrder;
    int slowSlot = -1;  // the enemy's slow slot the kind's slows fill; -1 for a kind that does not slow
    SplashNumbers splash;
    HitLook hit;
};

// The row of `type`; null, for the caller to refuse, outside 0..17.
const TurretConstants* turretConstants(int type);
