// The battle's events in the trace: what a replay compares and what the autoplayer reports from.
#pragma once

class Enemy;
class Obstacle;
class TivTMXTiledMap;

namespace battletrace {

// `randomState` is the generator's state before the map drew anything.
void battleStarted(const TivTMXTiledMap& map, unsigned long long randomState);
void waveBegun(int wave, int totalWaves);
// The player called `wave` before its calm was over, for `coins`.
void waveCalledEarly(int wave, int coins);
void enemySpawned(const Enemy& enemy, int wave);
void enemyReachedCrop(const Enemy& enemy, int cropHealth);
void cropHealth(int health, const char* reason);
// `turret` is the turret type of the killing hit, -1 when unknown; `way` says how it hit
// ("bullet", "area", "splash", "poison").
void enemyKilled(const Enemy& enemy, int turret, const char* way);
void coinsChanged(int coins, int change, const char* reason);
void battleWon(int medal, int cropHealth, int totalWaves);
void battleLost(int wave, int totalWaves);
void harvest();

// Turrets, hits, obstacles and focus fire (BattleTrace_Turrets.cpp). `kind` names the bullet class,
// or "area", "beam", "splash" for damage no bullet carries.
void shotFired(int turretType, int level, const char* bullet);
void enemyHit(const Enemy& enemy, int turretType, const char* kind, float damage);
void obstacleHit(const Obstacle& obstacle, int turretType, const char* kind, float damage);
void obstacleDestroyed(const Obstacle& obstacle, int coins);
// `bonus` is "turret", "prop" or "collection"; `detail` the prop kind (0 for the others).
void obstacleBonus(const Obstacle& obstacle, const char* bonus, int detail);
void focusSet(const char* target, int number);
void focusCleared(const char* target, int number);

// Building, props and items (BattleTrace_Build.cpp). `price` 0 is a free turret; `x`, `y` are the
// drop point of a dragged prop, 0 for the others.
void turretBuilt(int turretType, int column, int row, int price);
void turretUpgraded(int turretType, int level, int price);
void turretSold(int turretType, int level, int refund);
void propUsed(const char* prop, int x, int y);
void itemCollected(int kind, int slot);

}  // namespace battletrace
