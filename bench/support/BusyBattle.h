// The pieces the battle benchmarks build their loads from, all on theme 1, map 1: the started map,
// turrets on the tiles off the road, enemies too strong to die walking the road, and bullets with
// pictures that fly over them without ever leaving the screen; and what proves a load is there.
#pragma once

#include "battle/BattleTrace.h"
#include "battle/TivTMXTiledMap.h"
#include "battle/bullets/BulletBase.h"
#include "battle/turrets/TurretBase.h"
#include "battle/units/Enemy.h"
#include "platform/actions/Animate.h"
#include "platform/base/Random.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/sprites/Sprite.h"
#include "platform/trace/Trace.h"
#include "presentation/AnimationManager.h"
#include "BattleBenchGame.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace benchsupport {

// Map 1 of theme 1 in a fresh scene, past its countdown, with spawning held: the bench brings its
// own enemies. Null when the map does not load.
inline TivTMXTiledMap* startMapOne(unsigned seed)
{
    setUpBattleOfMapOne();
    platform::seedRandom(seed);
    platform::Director* director = platform::Director::getInstance();
    director->runWithScene(platform::Scene::create());
    TivTMXTiledMap* map = TivTMXTiledMap::create("subject/subject1/tmx/map1.tmx");
    if (!map) return nullptr;
    director->getRunningScene()->addChild(map);
    map->setFreezing(true);
    while (map->getStartCounter() < 7) director->step();
    return map;
}

inline void stepFrames(int frames)
{
    platform::Director* director = platform::Director::getInstance();
    for (int frame = 0; frame < frames; ++frame) director->step();
}

// How turrets are laid out: column by column over the tiles off the road, or on the tiles nearest
// the road first.
enum TurretLayout { kByColumn = 0, kNearestRoad = 1 };

// How each turret's level is chosen from its place in the build order.
enum LevelMix {
    kLevelByKindGroup,  // kinds 0-5 at level 1, 6-11 at level 2, 12-17 at level 3
    kEveryKindAtEveryLevel,  // the first 18 at level 1, the next 18 at level 2, then 3, then 1 again
};

// Builds `count` turrets, kinds in turn; false when the map has fewer free tiles.
inline bool placeTurrets(TivTMXTiledMap* map, int count, TurretLayout layout, LevelMix levels)
{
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
        if (placed == count) break;
        const int column = index / TivTMXTiledMap::kGridRows, row = index % TivTMXTiledMap::kGridRows;
        const platform::Vec2 centre(column * 64.0f + 32, row * 64.0f + 32);
        TurretBase* turret = map->attemptPutTurret(centre, placed % kTurretTypeCount);
        if (!turret) continue;
        const int level = levels == kEveryKindAtEveryLevel ? (placed / kTurretTypeCount) % 3 : (placed / 6) % 3;
        for (int next = TURRET_LV2; next <= level; ++next) turret->setTurretLevel(static_cast<TurretLevel>(next));
        ++placed;
    }
    return placed == count;
}

// Brings out `count` enemies of the first wave, over and over, `spacing` frames apart, each with
// `hp` so that no hit kills it; false when the map stops bringing them.
inline bool spawnEnemies(TivTMXTiledMap* map, int count, int spacing, float hp)
{
    for (int i = 0; i < count; ++i) {
        map->addEnemy();
        if (map->getEnemyArray().size() != static_cast<std::size_t>(i + 1)) return false;
        map->getEnemyArray().back()->setHP(hp);
        stepFrames(spacing);
    }
    return true;
}

// A gourd shot with the gourd bullet's pictures that turns back before the screen's edge, so that
// the same bullets stay in flight, and drawn, for as long as the bench runs.
class PatrolBullet : public BulletBase {
public:
    static PatrolBullet* create() { return platform::makeAutoreleased<PatrolBullet>(); }
    PatrolBullet() : BulletBase(TURRET_GOURD)
    {
        AnimationManager* animations = AnimationManager::getInstance();
        const int look = AnimationManager::bulletLookBase(TURRET_GOURD);
        for (int level = 0; level < kTurretLevelCount; ++level)
            setLevelAnimate(static_cast<TurretLevel>(level),
                            animations->createAnimate(static_cast<TivAnimationType>(look + level)));
    }
    bool init() override
    {
        initSP();
        return true;
    }
    void launchBullet() override
    {
        initLaunchBullet();
        scheduleUpdate();
    }
    void update(float dt) override
    {
        const platform::Vec2& p = getPosition();
        if (p.x < 20 || p.x > 876) velocity.x = -velocity.x;
        if (p.y < 20 || p.y > 492) velocity.y = -velocity.y;
        BulletBase::update(dt);
    }
};

// `count` patrolling bullets spread over the map, each in a direction of its own.
inline void launchPatrolBullets(TivTMXTiledMap* map, int count)
{
    for (int i = 0; i < count; ++i) {
        PatrolBullet* bullet = PatrolBullet::create();
        bullet->initLV(TURRET_LV1);
        bullet->initRotationAndSpeed(0, static_cast<float>(i % 7) - 3.0f + 0.5f,
                                     static_cast<float>(i % 5) - 2.0f + 0.25f);
        bullet->setPosition(40.0f + static_cast<float>((i * 53) % 810), 40.0f + static_cast<float>((i * 29) % 430));
        map->addChild(bullet, 20);
        map->addBullet(bullet);
        bullet->launchBullet();
    }
}

// Draws the running scene offscreen at the design size, once per iteration; the batch count of the
// last frame.
inline int drawRunningSceneOffscreen(benchmark::State& state)
{
    platform::SoftwareRenderer renderer(896, 512);
    platform::Scene* scene = platform::Director::getInstance()->getRunningScene();
    for (auto _ : state) {
        renderer.drawScene(scene);
        benchmark::DoNotOptimize(renderer.image().data());
    }
    return renderer.batchCount();
}

// Bullets that would show on screen: visible, with a picture on their body.
inline int bulletsWithPictures(TivTMXTiledMap* map)
{
    int drawn = 0;
    for (BulletBase* bullet : map->getBulletArray()) {
        if (!bullet->isVisible()) continue;
        for (platform::Node* child : bullet->getChildren()) {
            auto* picture = dynamic_cast<platform::Sprite*>(child);
            if (picture && picture->isVisible() && picture->getTexture()) {
                ++drawn;
                break;
            }
        }
    }
    return drawn;
}

// Hits and shots a frame, counted from the battle's own trace over `frames` more frames (after the
// measurement, so that the counting costs it nothing).
inline std::pair<double, double> hitsAndShotsPerFrame(int frames)
{
    platform::Trace::openMemory();
    stepFrames(frames);
    int hits = 0, shots = 0;
    for (const std::string& line : platform::Trace::memoryLines()) {
        if (line.find("\"event\":\"hit\"") != std::string::npos) ++hits;
        if (line.find("\"event\":\"shot_fired\"") != std::string::npos) ++shots;
    }
    platform::Trace::close();
    return {static_cast<double>(hits) / frames, static_cast<double>(shots) / frames};
}

// What the battle holds now, as counters beside the timing.
inline void reportLoad(benchmark::State& state, TivTMXTiledMap* map)
{
    state.counters["turrets"] = static_cast<double>(map->getTurretArray().size());
    int engaged = 0;
    for (TurretBase* turret : map->getTurretArray()) engaged += turret->isSearching() ? 0 : 1;
    state.counters["turrets_engaged"] = engaged;
    state.counters["enemies"] = static_cast<double>(map->getEnemyArray().size());
    state.counters["bullets"] = static_cast<double>(map->getBulletArray().size());
    state.counters["crop_health"] = map->getSugarHP();
}

}  // namespace benchsupport
