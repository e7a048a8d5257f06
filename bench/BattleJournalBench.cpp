// What journaling costs a battle frame: a frame of the director on an empty scene without a
// journal, with one (the stock looked at every frame, a sealed frame line flushed every 30th), and
// with a tap in every frame (two sealed lines more, and the frame closed and flushed at once). The
// difference is the journal's cost.
//
//   cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release && cmake --build build-rel -j4
//   ./build-rel/bench/bench_BattleJournalBench
#include "battle/journal/BattleJournal.h"
#include "data/PropInventory.h"
#include "framework/TivUserDefaultManager.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

namespace {

void setUpGame()
{
    static bool done = false;
    if (done) return;
    done = true;
    platform::FileUtils& files = platform::FileUtils::getInstance();
    files.setAssetRoot(VANTROBEL_BUILD_DIR "/assets");
    const auto writable = std::filesystem::temp_directory_path() / ("vantrobel-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(writable);
    files.setWritablePath(writable.string());
    korvanel::TivUserDefaultManager::init();
    PropInventory::init();
}

void runFrames(benchmark::State& state, bool journal, bool tapEveryFrame)
{
    setUpGame();
    platform::Director* director = platform::Director::getInstance();
    director->runWithScene(platform::Scene::create());
    if (journal) BattleJournal::battleStarted(1, 1, 0);
    for (auto _ : state) {
        if (tapEveryFrame) director->getInputQueue().tap({400, 300});
        director->step();
    }
    if (journal) {
        state.counters["journal_bytes"] = static_cast<double>(std::filesystem::file_size(BattleJournal::path()));
        BattleJournal::battleEnded();
    }
    platform::Director::reset();
}

void BM_FrameWithoutJournal(benchmark::State& state) { runFrames(state, false, false); }
void BM_FrameJournaled(benchmark::State& state) { runFrames(state, true, false); }
void BM_FrameWithATapWithoutJournal(benchmark::State& state) { runFrames(state, false, true); }
void BM_FrameWithATapJournaled(benchmark::State& state) { runFrames(state, true, true); }

BENCHMARK(BM_FrameWithoutJournal)->Iterations(20000)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameJournaled)->Iterations(20000)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithATapWithoutJournal)->Iterations(20000)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithATapJournaled)->Iterations(20000)->Repetitions(3)->Unit(benchmark::kMicrosecond);

}  // namespace
