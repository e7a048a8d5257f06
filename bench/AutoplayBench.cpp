// A whole 10-wave battle (map 1-11) played by the greedy and by the human-paced autoplayer through
// the battle screen, on one core, unpaced and undrawn: the battle's play time over the wall time
// it took is the "realtime" counter (the aim is at least 300: a 3-minute battle in under 0.6 s).
// The human player holds no props, as in the per-map test.
//
//   cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release && cmake --build build-rel -j4
//   taskset -c 2 ./build-rel/bench/bench_AutoplayBench
//
// The whole --all report's wall time on the machine's cores is measured on the program itself:
//   time ./build-rel/tools/autoplay/vantrobel-autoplay --all --strategy greedy,human --seeds 20 --no-props --jobs $(nproc) --out /tmp/report
#include "BattleRun.h"
#include "BattleSession.h"
#include "ScratchFolder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace {

void playsAWholeTenWaveBattle(benchmark::State& state, const char* strategy)
{
    autoplay::BattleSession::useAssets(VANTROBEL_BUILD_DIR "/assets");
    autoplay::RunSettings settings;
    settings.theme = 1;
    settings.level = 11;
    settings.strategy = strategy;
    settings.withoutProps = std::string(strategy) == "human";
    std::uint64_t frames = 0;
    double seconds = 0;
    autoplay::RunResult last;
    for (auto _ : state) {
        std::string error;
        const std::string dataDir = autoplay::makeScratchFolder(error);
        if (dataDir.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        const auto began = std::chrono::steady_clock::now();
        last = autoplay::playBattle(settings, dataDir);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        frames += last.frames;
    }
    if (!last.finished() || last.tally.outcome != autoplay::BattleTally::Outcome::WON) {
        state.SkipWithError((std::string(strategy) + " did not win map 1-11").c_str());
        return;
    }
    state.counters["waves"] = last.tally.totalWaves;
    state.counters["battle_frames"] = static_cast<double>(last.frames);
    state.counters["battle_seconds"] = static_cast<double>(last.frames) / 60.0;
    state.counters["realtime"] = seconds > 0 ? static_cast<double>(frames) / 60.0 / seconds : 0;
}
void BM_GreedyPlaysAWholeTenWaveBattle(benchmark::State& state) { playsAWholeTenWaveBattle(state, "greedy"); }
void BM_HumanPlaysAWholeTenWaveBattle(benchmark::State& state) { playsAWholeTenWaveBattle(state, "human"); }
BENCHMARK(BM_GreedyPlaysAWholeTenWaveBattle)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);
BENCHMARK(BM_HumanPlaysAWholeTenWaveBattle)->Unit(benchmark::kMillisecond)->Iterations(5)->Repetitions(3);

}  // namespace
