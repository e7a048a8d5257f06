// The map's side of the five props. The heal goes through the map's crop health; the freeze,
// tornado, bomb and attack-speed effects on the map arrive with the turret work, and each of them
// is called from its one function here (the screen's count, cool-down and trace already run).
#include "screens/battle/MapPropCalls.h"

#include "battle/TivTMXTiledMap.h"
#include "platform/trace/Trace.h"

namespace mapprops {

namespace {

void traceUse(const char* prop, platform::Vec2 at = {})
{
    platform::Trace::write(platform::TraceEvent("prop-used").add("prop", prop).add("x", at.x).add("y", at.y));
}

}  // namespace

void addGorvoHP(TivTMXTiledMap& map)
{
    traceUse("heal");
    map.setSugarHP(map.getSugarHP() + 1);
}

void propFreezeEnemy(TivTMXTiledMap& map)
{
    (void)map;
    traceUse("freeze");
    // The map's propFreezeEnemy() arrives with the turret work.
}

void improveAttackSpeed(TivTMXTiledMap& map)
{
    (void)map;
    traceUse("attackspeed");
    // The map's improveAttackSpeed() and improveAttackSpeedState() arrive with the turret work.
}

void restoreAttackSpeed(TivTMXTiledMap& map)
{
    (void)map;
    platform::Trace::write(platform::TraceEvent("prop-ended").add("prop", "attackspeed"));
    // The map's restoreAttackSpeed() and restoreAttackSpeedState() arrive with the turret work.
}

void createPropTornado(TivTMXTiledMap& map, platform::Vec2 at)
{
    (void)map;
    traceUse("tornado", at);
    // The map's createPropTornado(x, y) arrives with the turret work.
}

void createPropBomb(TivTMXTiledMap& map, platform::Vec2 at)
{
    (void)map;
    traceUse("bomb", at);
    // The map's createPropBomb(x, y) arrives with the turret work.
}

}  // namespace mapprops
