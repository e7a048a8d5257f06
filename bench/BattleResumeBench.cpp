// The time to resume a battle killed near its end: the battle of theme 1, map `kLevel` (two turrets
// stand on it from the start) runs with no input until it ends, then once more to `kLeadBeforeEnd`
// frames before its end, where the game is "killed" (its journal left as it was on disk). Each
// measured iteration is what the Yes of the main menu's offer sets off: the battle built again and
// its journal replayed to its last frame. Until turrets can be built, a battle lasts as long as ten
// enemies take to reach the crop (about 2500 frames here); the counters name the frames replayed.
//
//   cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release && cmake --build build-rel -j4
//   ./build-rel/bench/bench_BattleResumeBench
#include "app/BattleResume.h"
#include "battle/TivTMXTiledMap.h"
#include "battle/journal/BattleJournal.h"
#include "data/GameGlobal.h"
#include "data/PropInventory.h"
#include "framework/TivBaseLayer.h"
#include "framework/TivUserDefaultManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Random.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/MenuScenes.h"

#include "BuildKeys.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

constexpr int kLevel = 15;
constexpr std::uint64_t kLeadBeforeEnd = 10;
constexpr std::uint64_t kFrameLimit = 200000;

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

// Runs the battle from its start for `frames` frames (or to its end); the frames it ran.
std::uint64_t playBattle(std::uint64_t frames)
{
    platform::Director* director = platform::Director::getInstance();
    platform::seedRandom(5);
    director->runWithScene(menus::createBattleScene(1, kLevel));
    std::uint64_t played = 0;
    while (played < frames && TivTMXTiledMap::sharedMap() && !TivTMXTiledMap::sharedMap()->isBattleOver()) {
        director->step();
        ++played;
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
    const std::uint64_t length = playBattle(kFrameLimit);
    platform::Director::reset();
    if (length < 2 * kLeadBeforeEnd || length >= kFrameLimit) {
        state.SkipWithError("the battle did not end in a usable number of frames");
        return;
    }
    playBattle(length - kLeadBeforeEnd);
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
        platform::Director::reset();
        state.ResumeTiming();
    }
    if (!resumed) state.SkipWithError("the battle was not resumed");
    state.counters["battle_frames"] = static_cast<double>(length);
    state.counters["replayed_frames"] = static_cast<double>(length - kLeadBeforeEnd);
    state.counters["journal_bytes"] = static_cast<double>(killed.size());
}
BENCHMARK(BM_ResumeLongBattleKilledNearItsEnd)->Iterations(5)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace
