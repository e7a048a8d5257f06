// Writing the turrets' part of the battle: shots, hits, destroyed obstacles and their bonuses, focus fire.
#include "battle/BattleTrace.h"
#include "battle/units/Enemy.h"
#include "battle/units/Obstacle.h"
#include "data/GameGlobal.h"
#include "platform/trace/Trace.h"

using platform::Trace;
using platform::TraceEvent;

namespace {

// Writes what turrets do as trace events, for enemies and obstacles alike. The frequent events ask
// Trace::isOpen() before anything else, so a closed trace costs no name lookup and no string
// building. An obstacle is identified by its tile position and an enemy by its spawn number. Both
// kinds of damage share the event name "hit", and only these fields tell a reader which was
// struck.
std::string turretName(int type)
{
    const std::string& name = GameGlobal::sharedGlobal().getTurretName(type);
    return name.empty() ? std::string("unknown") : name;
}

// An obstacle never moves, so its corner names it.
TraceEvent& addObstacle(TraceEvent& event, const Obstacle& obstacle)
{
    // The event comes back by reference, so a caller can go on chaining its own fields after these
    // three.
    return event.add("obstacle_x", static_cast<int>(obstacle.getTilePosition().x))
        .add("obstacle_y", static_cast<int>(obstacle.getTilePosition().y))
        .add("type", obstacle.getObstacleType());
}

}  // namespace

namespace battletrace {

void shotFired(int turretType, int level, const char* bullet)
{
    if (!Trace::isOpen()) return;  // sixty turrets fire many times a second
    Trace::write(
        TraceEvent("shot_fired").add("turret", turretName(turretType)).add("level", level + 1).add("bullet", bullet));
}

void enemyHit(const Enemy& enemy, int turretType, const char* kind, float damage)
{
    if (!Trace::isOpen()) return;
    Trace::write(TraceEvent("hit")
                     .add("enemy", enemy.getSpawnNumber())
                     .add("by", turretName(turretType))
                     .add("kind", kind)
                     .add("damage", damage));
}

void obstacleHit(const Obstacle& obstacle, int turretType, const char* kind, float damage)
{
    if (!Trace::isOpen()) return;
    // The event needs a name here because addObstacle takes a non-const reference, which a
    // temporary cannot bind to.
    TraceEvent event("hit");
    addObstacle(event, obstacle).add("by", turretName(turretType)).add("kind", kind).add("damage", damage);
    Trace::write(event);
}

void obstacleDestroyed(const Obstacle& obstacle, int coins)
{
    if (!Trace::isOpen()) return;
    TraceEvent event("obstacle_destroyed");
    addObstacle(event, obstacle).add("coins", coins);
    Trace::write(event);
}

void obstacleBonus(const Obstacle& obstacle, const char* bonus, int detail)
{
    if (!Trace::isOpen()) return;
    TraceEvent event("obstacle_bonus");
    addObstacle(event, obstacle).add("bonus", bonus).add("detail", detail);
    Trace::write(event);
}

void focusSet(const char* target, int number)
{
    // What the number means depends on the target: the map passes a spawn number for "enemy" and
    // an index into obstacleArray for "obstacle".
    Trace::write(TraceEvent("focus_set").add("target", target).add("number", number));
}

void focusCleared(const char* target, int number)
{
    Trace::write(TraceEvent("focus_cleared").add("target", target).add("number", number));
}

}  // namespace battletrace
