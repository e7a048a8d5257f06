// One frame of a battle at full strength on theme 1, map 1: 60 turrets of every kind at all three
// levels firing at 31 live enemies walking the road, stepped without drawing; and that frame drawn
// offscreen and in a window, with the renderer's batch count.
//
//   cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release && cmake --build build-rel -j4
//   taskset -c 2 ./build-rel/bench/bench_BattleTurretsBench --benchmark_filter=Step
//   xvfb-run -a taskset -c 2 ./build-rel/bench/bench_BattleTurretsBench    (the window case needs a display)
#include "platform/render/SdlRenderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/window/DesktopWindow.h"
#include "support/ArmedBattle.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

using benchsupport::armedBattle;
using benchsupport::kMeasuredFrames;

void BM_TurretBattleStep(benchmark::State& state)
{
    TivTMXTiledMap* map = armedBattle(static_cast<benchsupport::TurretLayout>(state.range(0)));
    if (!map) {
        state.SkipWithError("map 1 of theme 1 did not start, or took fewer than 60 turrets");
        return;
    }
    platform::Director* director = platform::Director::getInstance();
    for (auto _ : state) director->step();
    benchsupport::reportLoad(state, map);
    platform::Director::reset();
}
BENCHMARK(BM_TurretBattleStep)
    ->Arg(benchsupport::kByColumn)
    ->Arg(benchsupport::kNearestRoad)
    ->Iterations(kMeasuredFrames)
    ->Repetitions(7)
    ->Unit(benchmark::kMicrosecond);

void BM_TurretBattleDrawOffscreen(benchmark::State& state)
{
    TivTMXTiledMap* map = armedBattle();
    if (!map) {
        state.SkipWithError("map 1 of theme 1 did not start");
        return;
    }
    state.counters["batches"] = benchsupport::drawRunningSceneOffscreen(state);
    benchsupport::reportLoad(state, map);
    platform::Director::reset();
}
BENCHMARK(BM_TurretBattleDrawOffscreen)->Unit(benchmark::kMillisecond);

void BM_TurretBattleDrawWindow(benchmark::State& state)
{
    static std::unique_ptr<platform::DesktopWindow> window;
    if (!window) {
        window = std::make_unique<platform::DesktopWindow>();
        platform::WindowOptions options;
        options.title = "Vantrobel battle bench";
        if (!window->open(options)) window.reset();
    }
    if (!window) {
        state.SkipWithError("no display: run under xvfb-run for the window case");
        return;
    }
    TivTMXTiledMap* map = armedBattle();
    if (!map) {
        state.SkipWithError("map 1 of theme 1 did not start");
        return;
    }
    platform::Director* director = platform::Director::getInstance();
    platform::Scene* scene = director->getRunningScene();
    for (auto _ : state) {
        window->renderer().drawScene(scene, director->getViewport());
        SDL_RenderPresent(window->sdlRenderer());
    }
    state.counters["batches"] = window->renderer().batchCount();
    state.counters["accelerated"] = window->isAccelerated() ? 1 : 0;
    benchsupport::reportLoad(state, map);
    platform::Director::reset();
}
BENCHMARK(BM_TurretBattleDrawWindow)->Unit(benchmark::kMillisecond);

}  // namespace
