// Writing the battle's events.
#include "battle/BattleTrace.h"

#include "battle/TivTMXTiledMap.h"
#include "battle/units/Enemy.h"
#include "battle/units/Obstacle.h"
#include "data/GameGlobal.h"
#include "platform/trace/Trace.h"

#include <cstdio>

using platform::Trace;
using platform::TraceEvent;

namespace battletrace {

// Each function packs one battle happening into a named event with key and value fields and passes
// it to Trace::write. Nothing is remembered between calls: the values come from the arguments, the
// map, the enemy and GameGlobal as they stand at that moment. The crop's health is written through
// cropHealth, also when an enemy reaches the crop.
void battleStarted(const TivTMXTiledMap& map, unsigned long long randomState)
{
    // Leaves before the formatting and the walk over the obstacles, which only the trace needs.
    if (!Trace::isOpen()) return;
    const GameGlobal& global = GameGlobal::sharedGlobal();
    // A replay or a resumed battle starts the generator from this state.
    char state[24];
    // At least twelve hexadecimal digits, padded with zeros: 0x1f becomes 00000000001f. A 64-bit
    // state takes at most sixteen digits and the terminator, so it fits the buffer.
    std::snprintf(state, sizeof state, "%012llx", randomState);
    TraceEvent event("battle_started");
    event.add("theme", global.getCurrentTheme())
        .add("level", global.getCurrentLevel())
        .add("random_state", state)
        .add("waves", map.getTotalWaves())
        .add("obstacles", static_cast<int>(map.getObstacleArray().size()));
    // The chance part of a level's set-up: which obstacles carry the prop and the collection item.
    int propCarrier = -1, itemCarrier = -1;
    // Carriers are written as positions in the obstacle array, so they depend on its order. -1
    // stays when no obstacle carries the bonus, the last one counts if several do, and one
    // obstacle may carry both.
    for (std::size_t i = 0; i < map.getObstacleArray().size(); ++i) {
        if (map.getObstacleArray()[i]->givesProp) propCarrier = static_cast<int>(i);
        if (map.getObstacleArray()[i]->givesCollection) itemCarrier = static_cast<int>(i);
    }
    event.add("prop_obstacle", propCarrier).add("collection_obstacle", itemCarrier);
    Trace::write(event);
}

void waveBegun(int wave, int totalWaves)
{
    Trace::write(TraceEvent("wave_begun").add("wave", wave).add("of", totalWaves));
}

void waveCalledEarly(int wave, int coins)
{
    Trace::write(TraceEvent("wave_called_early").add("wave", wave).add("coins", coins));
}

void enemySpawned(const Enemy& enemy, int wave)
{
    Trace::write(TraceEvent("enemy_spawned")
                     .add("enemy", enemy.getSpawnNumber())
                     .add("type", enemy.getEnemyType())
                     .add("health", enemy.getOriginalHP())
                     .add("wave", wave));
}

void enemyReachedCrop(const Enemy& enemy, int cropHealthLeft)
{
    Trace::write(
        TraceEvent("enemy_reached_crop").add("enemy", enemy.getSpawnNumber()).add("type", enemy.getEnemyType()));
    // The arrival is written first, so the health event with reason "eaten" follows the enemy that
    // caused it.
    cropHealth(cropHealthLeft, "eaten");
}

void cropHealth(int health, const char* reason)
{
    Trace::write(TraceEvent("crop_health").add("health", health).add("reason", reason));
}

void enemyKilled(const Enemy& enemy, int turret, const char* way)
{
    TraceEvent event("enemy_killed");
    event.add("enemy", enemy.getSpawnNumber()).add("type", enemy.getEnemyType());
    const std::string& name = GameGlobal::sharedGlobal().getTurretName(turret);
    // A turret type without a name is written as "unknown", so the field is never empty.
    event.add("by", name.empty() ? std::string("unknown") : name).add("way", way);
    Trace::write(event);
}

void coinsChanged(int coins, int change, const char* reason)
{
    Trace::write(TraceEvent("coins_changed").add("coins", coins).add("change", change).add("reason", reason));
}

void battleWon(int medal, int cropHealthLeft, int totalWaves)
{
    Trace::write(
        TraceEvent("battle_won").add("medal", medal).add("crop_health", cropHealthLeft).add("waves", totalWaves));
}

void battleLost(int wave, int totalWaves)
{
    Trace::write(TraceEvent("battle_lost").add("wave", wave).add("of", totalWaves));
}

void harvest() { Trace::write(TraceEvent("harvest_shown")); }

}  // namespace battletrace
