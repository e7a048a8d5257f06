// The map's side of the five props: each button's one call into the map, which traces the prop
// (the screen's count and cool-down already ran). The map refuses every prop once the battle is
// decided, which the screen has already checked.
#include "screens/battle/MapPropCalls.h"

#include "battle/TivTMXTiledMap.h"
#include "platform/trace/Trace.h"

namespace mapprops {

bool addGorvoHP(TivTMXTiledMap& map) { return map.addGorvoHP(); }

void propFreezeEnemy(TivTMXTiledMap& map) { map.propFreezeEnemy(); }

void improveAttackSpeed(TivTMXTiledMap& map)
{
    if (map.improveAttackSpeed()) map.improveAttackSpeedState();
}

void restoreAttackSpeed(TivTMXTiledMap& map)
{
    platform::Trace::write(platform::TraceEvent("prop-ended").add("prop", "attackspeed"));
    map.restoreAttackSpeed();
    map.restoreAttackSpeedState();
}

void createPropTornado(TivTMXTiledMap& map, platform::Vec2 at) { map.createPropTornado(at.x, at.y); }

void createPropBomb(TivTMXTiledMap& map, platform::Vec2 at) { map.createPropBomb(at.x, at.y); }

}  // namespace mapprops
