// One frame of a battle at full strength on theme 1, map 1: 60 turrets of every kind at all three
// levels firing at 31 live enemies walking the road, stepped without drawing; and that frame drawn
// offscreen and in a window, with the renderer's batch count.
//
//   cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release && cmake --build build-rel -j4
//   taskset -c 2 ./build-rel/bench/bench_BattleTurretsBench --benchmark_filter=Step
//   xvfb-run -a taskset -c 2 ./build-rel/bench/bench_BattleTurretsBench    (the window case needs a display)
#include "battle/TivTMXTiledMap.h"
#include "battle/bullets/BulletBase.h"
#include "battle/turrets/TurretBase.h"
#include "battle/units/Enemy.h"
#include "data/GameGlobal.h"
#include "platform/base/Random.h"
#include "platform/files/FileUtils.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "platform/window/DesktopWindow.h"
#include "presentation/AnimationManager.h"
#include "support/BattleBenchGame.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr int kTurrets = 60;
constexpr int kEnemies = 31;
constexpr int kSpacing = 15;
// Frames the turrets fire before the measurement, so that their bullets fill the air.
constexpr int kWarmUpFrames = 120;
constexpr int kMeasuredFrames = 300;

// How the 60 turrets are laid out: column by column over the tiles off the road, or on the tiles
// nearest the road.
enum Layout { kByColumn = 0, kNearestRoad = 1 };

// Map 1 with its enemies spread along the road (too strong to die) and 60 turrets on the tiles
// off the road, kinds and levels mixed.
TivTMXTiledMap* armedBattle(int layout = kByColumn)
{
    benchsupport::setUpBattleOfMapOne();
    platform::seedRandom(12);
    platform::Director* director = platform::Director::getInstance();
    director->runWithScene(platform::Scene::create());
    TivTMXTiledMap* map = TivTMXTiledMap::create("subject/subject1/tmx/map1.tmx");
    if (!map) return nullptr;
    director->getRunningScene()->addChild(map);
    map->setFreezing(true);  // the bench spawns its own enemies
    while (map->getStartCounter() < 7) director->step();
    std::vector<std::pair<int, int>> tiles;  // (squared distance to the road in tiles, tile index)
    for (int column = 0; column < TivTMXTiledMap::kGridColumns; ++column)
        for (int row = 0; row < TivTMXTiledMap::kGridRows; ++row) {
            if (map->getTileState(column, row) == TILE_ROAD) continue;
            int nearest = 1 << 20;
            for (int c = 0; c < TivTMXTiledMap::kGridColumns; ++c)
                for (int r = 0; r < TivTMXTiledMap::kGridRows; ++r)
                    if (map->getTileState(c, r) == TILE_ROAD)
                        nearest = std::min(nearest, (c - column) * (c - column) + (r - row) * (r - row));
            tiles.emplace_back(layout == kNearestRoad ? nearest : 0, column * TivTMXTiledMap::kGridRows + row);
        }
    std::sort(tiles.begin(), tiles.end());
    int placed = 0;
    for (const auto& [distance, index] : tiles) {
        if (placed == kTurrets) break;
        const int column = index / TivTMXTiledMap::kGridRows, row = index % TivTMXTiledMap::kGridRows;
        const platform::Vec2 centre(column * 64.0f + 32, row * 64.0f + 32);
        TurretBase* turret = map->attemptPutTurret(centre, placed % kTurretTypeCount);
        if (!turret) continue;
        for (int next = TURRET_LV2; next <= (placed / 6) % 3; ++next)
            turret->setTurretLevel(static_cast<TurretLevel>(next));
        ++placed;
    }
    if (placed < kTurrets) return nullptr;
    for (int i = 0; i < kEnemies; ++i) {
        map->addEnemy();
        map->getEnemyArray().back()->setHP(1e7f);
        for (int frame = 0; frame < kSpacing; ++frame) director->step();
    }
    for (int frame = 0; frame < kWarmUpFrames; ++frame) director->step();
    return map;
}

void reportBattle(benchmark::State& state, TivTMXTiledMap* map)
{
    state.counters["turrets"] = static_cast<double>(map->getTurretArray().size());
    state.counters["enemies"] = static_cast<double>(map->getEnemyArray().size());
    state.counters["bullets"] = static_cast<double>(map->getBulletArray().size());
    int attacking = 0;
    for (TurretBase* turret : map->getTurretArray()) attacking += turret->isSearching() ? 0 : 1;
    state.counters["turrets_engaged"] = attacking;
    state.counters["crop_health"] = map->getSugarHP();
}

void BM_TurretBattleStep(benchmark::State& state)
{
    TivTMXTiledMap* map = armedBattle(static_cast<int>(state.range(0)));
    if (!map) {
        state.SkipWithError("map 1 of theme 1 did not start, or took fewer than 60 turrets");
        return;
    }
    platform::Director* director = platform::Director::getInstance();
    for (auto _ : state) director->step();
    reportBattle(state, map);
    platform::Director::reset();
}
BENCHMARK(BM_TurretBattleStep)
    ->Arg(kByColumn)
    ->Arg(kNearestRoad)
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
    platform::SoftwareRenderer renderer(896, 512);
    platform::Scene* scene = platform::Director::getInstance()->getRunningScene();
    for (auto _ : state) {
        renderer.drawScene(scene);
        benchmark::DoNotOptimize(renderer.image().data());
    }
    state.counters["batches"] = renderer.batchCount();
    reportBattle(state, map);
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
    reportBattle(state, map);
    platform::Director::reset();
}
BENCHMARK(BM_TurretBattleDrawWindow)->Unit(benchmark::kMillisecond);

}  // namespace
