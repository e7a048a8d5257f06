// The battle at the load it must carry, theme 1, map 1: 60 turrets of every kind at every level,
// enemies too strong to die walking the road, and 300 more bullets with pictures flying over them.
// One step of it with 31 enemies (the goal load), 100 and 300 (the cost must grow in line with the
// enemies), and the goal load drawn offscreen with every bullet on screen. The counters show the
// load is there: turrets, turrets engaged, enemies, bullets, hits and shots a frame.
//
//   cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release && cmake --build build-rel -j4
//   taskset -c 2 ./build-rel/bench/bench_BattleLoadBench
#include "support/BusyBattle.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr int kTurrets = 60;
constexpr int kExtraBullets = 300;
constexpr float kUndyingHP = 1e7f;
// Every enemy is out within this many frames, whatever their number, so that the first has not
// reached the crop when the measurement ends.
constexpr int kSpawnFrames = 465;
// Frames the turrets fire before the measurement, so that their own bullets fill the air.
constexpr int kWarmUpFrames = 120;
constexpr int kMeasuredFrames = 200;
// Frames after the measurement over which hits and shots are counted.
constexpr int kCountedFrames = 30;

TivTMXTiledMap* goalLoad(int enemies)
{
    TivTMXTiledMap* map = benchsupport::startMapOne(12);
    if (!map) return nullptr;
    if (!benchsupport::placeTurrets(map, kTurrets, benchsupport::kByColumn, benchsupport::kEveryKindAtEveryLevel))
        return nullptr;
    if (!benchsupport::spawnEnemies(map, enemies, std::max(1, kSpawnFrames / enemies), kUndyingHP)) return nullptr;
    benchsupport::launchPatrolBullets(map, kExtraBullets);
    benchsupport::stepFrames(kWarmUpFrames);
    return map;
}

void reportGoalLoad(benchmark::State& state, TivTMXTiledMap* map)
{
    benchsupport::reportLoad(state, map);
    state.counters["bullets_drawn"] = benchsupport::bulletsWithPictures(map);
    const auto [hits, shots] = benchsupport::hitsAndShotsPerFrame(kCountedFrames);
    state.counters["hits_per_frame"] = hits;
    state.counters["shots_per_frame"] = shots;
}

void BM_GoalLoadStep(benchmark::State& state)
{
    TivTMXTiledMap* map = goalLoad(static_cast<int>(state.range(0)));
    if (!map) {
        state.SkipWithError("map 1 of theme 1 did not start, took fewer than 60 turrets or stopped bringing enemies");
        return;
    }
    platform::Director* director = platform::Director::getInstance();
    for (auto _ : state) director->step();
    reportGoalLoad(state, map);
    platform::Director::reset();
}
BENCHMARK(BM_GoalLoadStep)
    ->ArgName("enemies")
    ->Arg(31)
    ->Arg(100)
    ->Arg(300)
    ->Iterations(kMeasuredFrames)
    ->Repetitions(5)
    ->Unit(benchmark::kMicrosecond);

void BM_GoalLoadDrawOffscreen(benchmark::State& state)
{
    TivTMXTiledMap* map = goalLoad(31);
    if (!map) {
        state.SkipWithError("map 1 of theme 1 did not start");
        return;
    }
    state.counters["batches"] = benchsupport::drawRunningSceneOffscreen(state);
    reportGoalLoad(state, map);
    platform::Director::reset();
}
BENCHMARK(BM_GoalLoadDrawOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
