// One line per kind.
#include "battle/turrets/TurretFactory.h"

#include "battle/turrets/TurretArrow.h"
#include "battle/turrets/TurretBubble.h"
#include "battle/turrets/TurretClover.h"
#include "battle/turrets/TurretClusterBomb.h"
#include "battle/turrets/TurretElectronicBall.h"
#include "battle/turrets/TurretFireGourd.h"
#include "battle/turrets/TurretGourd.h"
#include "battle/turrets/TurretIcepick.h"
#include "battle/turrets/TurretMushroom.h"
#include "battle/turrets/TurretOctopus.h"
#include "battle/turrets/TurretPlane.h"
#include "battle/turrets/TurretRocket.h"
#include "battle/turrets/TurretSkull.h"
#include "battle/turrets/TurretSnowball.h"
#include "battle/turrets/TurretSnowflake.h"
#include "battle/turrets/TurretSunflower.h"
#include "battle/turrets/TurretSunshine.h"
#include "battle/turrets/TurretToxic.h"

// Turns a plain number into a turret object with one switch, so that callers need no concrete
// class. Each case calls the static create of its class and passes the result on as a TurretBase
// pointer, including a null from a failed create. The object is auto-released: a caller that keeps
// it has to retain it or add it to a parent before the pool is drained. A new kind needs its
// include and its case here.
TurretBase* createTurret(int type)
{
    switch (type) {
    case TURRET_GOURD: return TurretGourd::create();
    case TURRET_CLOVER: return TurretClover::create();
    case TURRET_ELECTRONIC_BALL: return TurretElectronicBall::create();
    case TURRET_BUBBLE: return TurretBubble::create();
    case TURRET_TOXIC: return TurretToxic::create();
    case TURRET_SUNFLOWER: return TurretSunflower::create();
    case TURRET_SNOWFLAKE: return TurretSnowflake::create();
    case TURRET_FIRE_GOURD: return TurretFireGourd::create();
    case TURRET_SUNSHINE: return TurretSunshine::create();
    case TURRET_ICEPICK: return TurretIcepick::create();
    case TURRET_SKULL: return TurretSkull::create();
    case TURRET_MUSHROOM: return TurretMushroom::create();
    case TURRET_CLUSTER_BOMB: return TurretClusterBomb::create();
    case TURRET_ARROW: return TurretArrow::create();
    case TURRET_ROCKET: return TurretRocket::create();
    case TURRET_OCTOPUS: return TurretOctopus::create();
    case TURRET_PLANE: return TurretPlane::create();
    case TURRET_SNOWBALL: return TurretSnowball::create();
    // The switch runs over an int, so the compiler does not warn about a kind without a case; such
    // a kind ends up here as null.
    default: return nullptr;
    }
}
