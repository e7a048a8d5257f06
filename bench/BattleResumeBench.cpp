// The time to resume a long battle killed near its end: the battle of theme 1, map 11 (ten waves)
// is played by a builder that, whenever the coins allow, taps a free tile next to the road and then
// the turret selector's first icon, as a player would; so its journal holds every build. It runs
// until it ends, then once more to `kLeadBeforeEnd` frames before its end, in its last wave, where
// the game is "killed" (its journal left as it was on disk). Each measured iteration is what the
// Yes of the main menu's offer sets off: the battle built again and its journal replayed to its
// last frame. The counters name the frames replayed, the turrets standing and the waves.
//
//   cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release && cmake --build build-rel -j4
//   ./build-rel/bench/bench_BattleResumeBench
#include "app/BattleResume.h"
#include "battle/BattleOverlays.h"
#include "battle/TileState.h"
#include "battle/TivTMXTiledMap.h"
#include "battle/journal/BattleJournal.h"
#include "data/GameGlobal.h"
#include "data/PropInventory.h"
#include "framework/TivBaseLayer.h"
#include "framework/TivUserDefaultManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Random.h"
#include "platform/files/FileUtils.h"
#include "platform/input/InputQueue.h"
#include "platform/scene/Director.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/MenuScenes.h"

#include "BuildKeys.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kLevel = 11;
constexpr std::uint64_t kLeadBeforeEnd = 300;
constexpr std::uint64_t kFrameLimit = 200000;
constexpr std::uint64_t kBuildEvery = 20;  // frames between two looks at the coins

void setUpGame()
{
    static bool done = false;
    if (done) return;
    done = true;
    platform::FileUtils& files = platform::FileUtils::getInstance();
    files.setAssetRoot(VANTROBEL_BUILD_DIR "/assets");
    const auto writable =
        std::filesystem::temp_directory_path() / ("vantrobel-bench-resume-" + std::to_string(::getpid()));
    std::filesystem::create_directories(writable);
    files.setWritablePath(writable.string());
    const auto& key = buildkeys::kTextureKey;
    korvanel::TivBaseLayer::initKeyPart(key[0], key[1], key[2], key[3]);
    korvanel::TivUserDefaultManager::init();
    PropInventory::init();
    menus::loadSharedAtlases();
    GameGlobal& global = GameGlobal::sharedGlobal();
    global.setCurrentTheme(1);
    for (int map = 1; map < kLevel; ++map) {
        global.setCurrentLevel(map);
        global.setMedal(3);
        global.nextMap();
    }
}

// The free tiles by their distance to the road, nearest first.
std::vector<platform::Vec2> tilesByTheRoad(const TivTMXTiledMap& map)
{
    std::vector<std::pair<int, int>> tiles;  // (squared distance to the road in tiles, tile index)
    for (int column = 0; column < TivTMXTiledMap::kGridColumns; ++column)
        for (int row = 0; row < TivTMXTiledMap::kGridRows; ++row) {
            if (map.getTileState(column, row) != TILE_TOUCHABLE) continue;
            int nearest = 1 << 20;
            for (int c = 0; c < TivTMXTiledMap::kGridColumns; ++c)
                for (int r = 0; r < TivTMXTiledMap::kGridRows; ++r)
                    if (map.getTileState(c, r) == TILE_ROAD)
                        nearest = std::min(nearest, (c - column) * (c - column) + (r - row) * (r - row));
            tiles.emplace_back(nearest, column * TivTMXTiledMap::kGridRows + row);
        }
    std::sort(tiles.begin(), tiles.end());
    std::vector<platform::Vec2> centres;
    for (const auto& [distance, index] : tiles) {
        (void)distance;
        const int column = index / TivTMXTiledMap::kGridRows, row = index % TivTMXTiledMap::kGridRows;
        centres.emplace_back(column * 64.0f + 32, row * 64.0f + 32);
    }
    return centres;
}

struct Played {
    std::uint64_t frames = 0;
    int turrets = 0;
    int wave = 0;
    int waves = 0;
};

// Runs the battle from its start for `frames` frames (or to its end), building as it goes.
Played playBattle(std::uint64_t frames)
{
    platform::Director* director = platform::Director::getInstance();
    platform::seedRandom(5);
    director->runWithScene(menus::createBattleScene(1, kLevel));
    platform::InputQueue& input = director->getInputQueue();
    std::vector<platform::Vec2> tiles;
    std::size_t nextTile = 0;
    bool selectorOpen = false;
    const int price = GameGlobal::sharedGlobal().getTurretCoinNums(0, 0);
    Played played;
    while (played.frames < frames && TivTMXTiledMap::sharedMap() && !TivTMXTiledMap::sharedMap()->isBattleOver()) {
        TivTMXTiledMap* map = TivTMXTiledMap::sharedMap();
        if (tiles.empty()) tiles = tilesByTheRoad(*map);
        if (selectorOpen) {
            // The first icon of the selector the tile's tap opened.
            input.tap(map->getTurretSelector()->getPosition() + platform::Vec2(35, 35));
            selectorOpen = false;
        } else if (played.frames > 240 && played.frames % kBuildEvery == 0 && nextTile < tiles.size() &&
                   TivTMXTiledMap::_currentCoinNum >= price) {
            input.tap(tiles[nextTile++]);
            selectorOpen = true;
        }
        director->step();
        ++played.frames;
    }
    if (TivTMXTiledMap* map = TivTMXTiledMap::sharedMap()) {
        played.turrets = static_cast<int>(map->getTurretArray().size());
        played.wave = map->getCurrentWave();
        played.waves = map->getTotalWaves();
    }
    return played;
}

std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void BM_ResumeLongBattleKilledNearItsEnd(benchmark::State& state)
{
    setUpGame();
    const std::uint64_t length = playBattle(kFrameLimit).frames;
    platform::Director::reset();
    if (length < 2 * kLeadBeforeEnd || length >= kFrameLimit) {
        state.SkipWithError("the battle did not end in a usable number of frames");
        return;
    }
    const Played killedAt = playBattle(length - kLeadBeforeEnd);
    platform::Director::reset();  // the journal stays: the battle did not end
    const std::string killed = readFile(BattleJournal::path());
    bool resumed = true;
    for (auto _ : state) {
        state.PauseTiming();
        std::ofstream(BattleJournal::path(), std::ios::binary) << killed;
        platform::Director::getInstance()->runWithScene(menus::createWelcomeScene());
        state.ResumeTiming();
        resumed &= app::resumeLeftBattle();
        state.PauseTiming();
        // The battle is back as it was (the kill lost its last frame, not yet closed on file), its
        // turrets built by the replayed taps.
        const TivTMXTiledMap* map = TivTMXTiledMap::sharedMap();
        resumed &= map && static_cast<int>(map->getTurretArray().size()) == killedAt.turrets &&
                   BattleJournal::battleFrame() + 1 == killedAt.frames;
        platform::Director::reset();
        state.ResumeTiming();
    }
    if (!resumed) state.SkipWithError("the battle was not resumed");
    state.counters["battle_frames"] = static_cast<double>(length);
    state.counters["replayed_frames"] = static_cast<double>(killedAt.frames - 1);
    state.counters["turrets"] = killedAt.turrets;
    state.counters["wave"] = killedAt.wave;
    state.counters["waves"] = killedAt.waves;
    state.counters["journal_bytes"] = static_cast<double>(killed.size());
}
BENCHMARK(BM_ResumeLongBattleKilledNearItsEnd)->Iterations(5)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace
