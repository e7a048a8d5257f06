// Start-up: the game's process from its start to the end of its first frame (--frames 1), beside
// a bare SDL process (support/BareSdlProcess.cpp) in the same run; the goal is at most twice the
// bare process. Headless, and in a window (under xvfb-run when there is no display); a later start
// (the data directory already written) and a first one (a fresh data directory each time).
//
//   cmake -S . -B build-rel -DCMAKE_BUILD_TYPE=Release && cmake --build build-rel -j4
//   xvfb-run -a -s "-screen 0 1280x800x24" taskset -c 2 ./build-rel/bench/bench_StartUpBench
//       --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true    (one command line)
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const std::string kGame = VANTROBEL_BUILD_DIR "/vantrobel";
const std::string kBare = VANTROBEL_BARE_SDL_PROCESS;

// Runs the program to its end with its output thrown away; false when it did not end well.
bool runToEnd(const std::string& program, const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    std::string name = program;
    argv.push_back(name.data());
    std::vector<std::string> kept = arguments;
    for (std::string& argument : kept) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return false;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool hasDisplay() { return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"); }

// A data directory of this bench's own, emptied on request.
const fs::path& dataDirectory()
{
    static const fs::path dir = fs::temp_directory_path() / ("vantrobel-startup-bench-" + std::to_string(::getpid()));
    return dir;
}

void measure(benchmark::State& state, const std::string& program, const std::vector<std::string>& arguments,
             bool freshData)
{
    std::error_code ignored;
    fs::remove_all(dataDirectory(), ignored);
    // A later start: the first run writes the data directory, outside the measurement.
    if (!freshData && program == kGame && !runToEnd(program, arguments)) {
        state.SkipWithError("the game did not start");
        return;
    }
    for (auto _ : state) {
        if (freshData) {
            state.PauseTiming();
            fs::remove_all(dataDirectory(), ignored);
            state.ResumeTiming();
        }
        if (!runToEnd(program, arguments)) {
            state.SkipWithError("the process did not end well");
            return;
        }
    }
    fs::remove_all(dataDirectory(), ignored);
}

std::vector<std::string> gameArguments(bool window)
{
    std::vector<std::string> arguments = {"--frames", "1", "--seed", "1", "--data-dir", dataDirectory().string()};
    arguments.push_back(window ? "--mute" : "--headless");
    return arguments;
}

void BM_BareSdlProcess(benchmark::State& state) { measure(state, kBare, {}, false); }
void BM_GameFirstFrameHeadless(benchmark::State& state) { measure(state, kGame, gameArguments(false), false); }
void BM_GameFirstFrameHeadlessFirstStart(benchmark::State& state)
{
    measure(state, kGame, gameArguments(false), true);
}

void BM_BareSdlProcessWindow(benchmark::State& state)
{
    if (!hasDisplay()) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    measure(state, kBare, {"--window"}, false);
}
void BM_GameFirstFrameWindow(benchmark::State& state)
{
    if (!hasDisplay()) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    measure(state, kGame, gameArguments(true), false);
}

BENCHMARK(BM_BareSdlProcess)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GameFirstFrameHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GameFirstFrameHeadlessFirstStart)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_BareSdlProcessWindow)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GameFirstFrameWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
