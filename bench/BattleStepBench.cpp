// One frame of a busy battle on theme 1, map 1: 31 live enemies walking the road and 300 bullets
// flying across them, stepped without drawing; and the same battle drawn offscreen.
//
//   cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release && cmake --build build-rel -j4
//   ./build-rel/bench/bench_BattleStepBench
#include "battle/TivTMXTiledMap.h"
#include "battle/bullets/BulletBase.h"
#include "battle/units/Enemy.h"
#include "data/GameGlobal.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Random.h"
#include "platform/files/FileUtils.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "presentation/AnimationManager.h"
#include "support/BattleBenchGame.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

namespace {

constexpr int kEnemies = 31;
constexpr int kBullets = 300;
// Frames between two enemies coming out: close enough that on the short road of map 1 all 31 are
// out before the first reaches the crop, and none reaches it during the measured frames.
constexpr int kSpacing = 6;
constexpr int kMeasuredFrames = 300;

// A gourd shot that turns back before the screen's edge, so that the same 300 stay in flight.
class PatrolBullet : public BulletBase {
public:
    static PatrolBullet* create() { return platform::makeAutoreleased<PatrolBullet>(); }
    PatrolBullet() : BulletBase(TURRET_GOURD) {}
    bool init() override
    {
        initSP();
        return true;
    }
    void update(float dt) override
    {
        const platform::Vec2& p = getPosition();
        if (p.x < 20 || p.x > 876) velocity.x = -velocity.x;
        if (p.y < 20 || p.y > 492) velocity.y = -velocity.y;
        BulletBase::update(dt);
    }
};

// The battle of map 1 with its enemies spread along the road and its bullets in the air.
TivTMXTiledMap* busyBattle()
{
    benchsupport::setUpBattleOfMapOne();
    platform::seedRandom(11);
    platform::Director* director = platform::Director::getInstance();
    director->runWithScene(platform::Scene::create());
    TivTMXTiledMap* map = TivTMXTiledMap::create("subject/subject1/tmx/map1.tmx");
    if (!map) return nullptr;
    director->getRunningScene()->addChild(map);
    map->setFreezing(true);  // the bench spawns its own enemies
    while (map->getStartCounter() < 7) director->step();
    for (int i = 0; i < kEnemies; ++i) {
        map->addEnemy();
        if (map->getEnemyArray().size() != static_cast<std::size_t>(i + 1)) return nullptr;
        map->getEnemyArray().back()->setHP(1e6f);  // they must live through every hit
        for (int frame = 0; frame < kSpacing; ++frame) director->step();
    }
    for (int i = 0; i < kBullets; ++i) {
        PatrolBullet* bullet = PatrolBullet::create();
        bullet->initLV(TURRET_LV1);
        bullet->initRotationAndSpeed(0, static_cast<float>(i % 7) - 3.0f + 0.5f,
                                     static_cast<float>(i % 5) - 2.0f + 0.25f);
        bullet->setPosition(40.0f + static_cast<float>((i * 53) % 810), 40.0f + static_cast<float>((i * 29) % 430));
        map->addChild(bullet, 20);
        map->addBullet(bullet);
        bullet->launchBullet();
    }
    director->step();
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
    platform::SoftwareRenderer renderer(896, 512);
    platform::Scene* scene = platform::Director::getInstance()->getRunningScene();
    for (auto _ : state) {
        renderer.drawScene(scene);
        benchmark::DoNotOptimize(renderer.image().data());
    }
    reportBattle(state, map);
    platform::Director::reset();
}
BENCHMARK(BM_BattleDrawOffscreen)->Unit(benchmark::kMillisecond);

}  // namespace
