// Writing the player's part of the battle: turrets built, upgraded and sold, props used, items won.
#include "battle/BattleTrace.h"

#include "data/GameGlobal.h"
#include "platform/trace/Trace.h"

#include <string>

using platform::Trace;
using platform::TraceEvent;

namespace {
// Turns each thing the player does into one named trace event, whose fields are chained on and
// handed to Trace::write within the same call. The turret events look up a readable name from the
// type number, and an empty name becomes "unknown", so the field is never blank. The functions
// hold no state of their own.
std::string nameOf(int type)
{
    const std::string& name = GameGlobal::sharedGlobal().getTurretName(type);
    return name.empty() ? std::string("unknown") : name;
}
}  // namespace

namespace battletrace {

void turretBuilt(int turretType, int column, int row, int price)
{
    // The number is written beside the name, so two types that both read "unknown" can still be
    // told apart.
    Trace::write(TraceEvent("turret_built")
                     .add("turret", nameOf(turretType))
                     .add("type", turretType)
                     .add("column", column)
                     .add("row", row)
                     .add("price", price));
}

void turretUpgraded(int turretType, int level, int price)
{
    // The level goes out one higher than it came in: level 0 is written as 1.
    Trace::write(
        TraceEvent("turret_upgraded").add("turret", nameOf(turretType)).add("level", level + 1).add("price", price));
}

void turretSold(int turretType, int level, int refund)
{
    Trace::write(
        TraceEvent("turret_sold").add("turret", nameOf(turretType)).add("level", level + 1).add("refund", refund));
}

void propUsed(const char* prop, int x, int y)
{
    Trace::write(TraceEvent("prop_used").add("prop", prop).add("x", x).add("y", y));
}

void itemCollected(int kind, int slot)
{
    Trace::write(TraceEvent("item_collected").add("kind", kind).add("slot", slot));
}

}  // namespace battletrace
