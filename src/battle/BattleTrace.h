// The battle's events in the trace: what a replay compares and what the autoplayer reports from.
#pragma once

class Enemy;
class TivTMXTiledMap;

namespace battletrace {

// `randomState` is the generator's state before the map drew anything.
void battleStarted(const TivTMXTiledMap& map, unsigned long long randomState);
void waveBegun(int wave, int totalWaves);
void enemySpawned(const Enemy& enemy, int wave);
void enemyReachedCrop(const Enemy& enemy, int cropHealth);
void cropHealth(int health, const char* reason);
// `turret` is the turret type of the killing hit, -1 when unknown; `way` says how it hit
// ("bullet", "area", "splash", "poison").
void enemyKilled(const Enemy& enemy, int turret, const char* way);
void coinsChanged(int coins, int change, const char* reason);
void battleWon(int medal, int cropHealth, int totalWaves);
void battleLost(int wave, int totalWaves);
void collectItemDropped();
void harvest();

}  // namespace battletrace
