// One frame of a busy battle on theme 1, map 1: 31 live enemies walking the road and 300 bullets
// flying across them, stepped without drawing; and the same battle drawn offscreen.
//
//   cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release && cmake --build build-rel -j4
//   ./build-rel/bench/bench_BattleStepBench
#include "battle/units/Enemy.h"
#include "platform/scene/Director.h"
#include "support/BusyBattle.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kEnemies = 31;
constexpr int kBullets = 300;
// Frames between two enemies coming out: close enough that on the short road of map 1 all 31 are
// out before the first reaches the crop, and none reaches it during the measured frames.
constexpr int kSpacing = 6;
constexpr int kMeasuredFrames = 300;

// The battle of map 1 with its enemies spread along the road and its bullets in the air.
TivTMXTiledMap* busyBattle()
{
    TivTMXTiledMap* map = benchsupport::startMapOne(11);
    if (!map) return nullptr;
    if (!benchsupport::spawnEnemies(map, kEnemies, kSpacing, 1e6f)) return nullptr;  // they must live through every hit
    benchsupport::launchPatrolBullets(map, kBullets);
    platform::Director::getInstance()->step();
    return map;
}

void reportBattle(benchmark::State& state, TivTMXTiledMap* map)
{
    state.counters["enemies"] = static_cast<double>(map->getEnemyArray().size());
    state.counters["bullets"] = static_cast<double>(map->getBulletArray().size());
    // Shows that the bullets do cross the enemies (each takes damage from what it meets).
    int hit = 0;
    for (Enemy* enemy : map->getEnemyArray())
        if (enemy->getHP() < enemy->getOriginalHP()) ++hit;
    state.counters["enemies_hit"] = hit;
}

void BM_BattleStep(benchmark::State& state)
{
    TivTMXTiledMap* map = busyBattle();
    if (!map) {
        state.SkipWithError("map 1 of theme 1 did not start");
        return;
    }
    platform::Director* director = platform::Director::getInstance();
    for (auto _ : state) director->step();
    reportBattle(state, map);
    platform::Director::reset();
}
BENCHMARK(BM_BattleStep)->Iterations(kMeasuredFrames)->Repetitions(5)->Unit(benchmark::kMicrosecond);

void BM_BattleDrawOffscreen(benchmark::State& state)
{
    TivTMXTiledMap* map = busyBattle();
    if (!map) {
        state.SkipWithError("map 1 of theme 1 did not start");
        return;
    }
    benchsupport::drawRunningSceneOffscreen(state);
    reportBattle(state, map);
    platform::Director::reset();
}
BENCHMARK(BM_BattleDrawOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
