// One row per kind; an unknown kind is refused here, with one line naming it.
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
#include "platform/base/Log.h"

#include <string>

namespace {

// Turns a turret type number into a new turret by using it as the index into a table of function
// pointers. The table's order must therefore match the numbering of the types: a row in the wrong
// place would build the wrong class without any warning.
template <typename Kind>
TurretBase* make()
{
    // The pointer to the kind converts to a base pointer here, which gives every row of the table
    // one signature.
    return Kind::create();
}

// By turret type.
TurretBase* (*const kMakers[kTurretTypeCount])() = {
    make<TurretGourd>,     make<TurretClover>,    make<TurretElectronicBall>, make<TurretBubble>,   make<TurretToxic>,
    make<TurretSunflower>, make<TurretSnowflake>, make<TurretFireGourd>,      make<TurretSunshine>, make<TurretIcepick>,
    make<TurretSkull>,     make<TurretMushroom>,  make<TurretClusterBomb>,    make<TurretArrow>,    make<TurretRocket>,
    make<TurretOctopus>,   make<TurretPlane>,     make<TurretSnowball>,
};

}  // namespace

TurretBase* createTurret(int type)
{
    // The type is a signed int, so both ends are tested before it serves as an index.
    if (type < 0 || type >= kTurretTypeCount) {
        platform::logWarning("turret kind " + std::to_string(type) + " is unknown: no turret is built");
        return nullptr;
    }
    // A null from the kind's create passes straight to the caller.
    return kMakers[type]();
}
