// Replays: an input script and a seed must reproduce the stored trace event for event.
//
// After a deliberate change of behaviour, regenerate the stored traces in the same commit with
//   VANTROBEL_REGENERATE_TRACES=1 ./build/tests/app/test_app_ReplayTest
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Replay {
    const char* name;  // tests/fixtures/replay/NAME.script and NAME.trace
    const char* start;
    long seed;
    int frames;
};

void PrintTo(const Replay& replay, std::ostream* out)
{
    *out << replay.name << " from " << replay.start << ", seed " << replay.seed << ", " << replay.frames << " frames";
}

std::vector<std::string> readLines(const fs::path& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class ReplayTest : public ::testing::TestWithParam<Replay> {};

TEST_P(ReplayTest, ReproducesTheStoredTrace)
{
    const Replay& replay = GetParam();
    const fs::path fixtures = fs::path(VANTROBEL_FIXTURES) / "replay";
    const fs::path scratch = fs::temp_directory_path() / ("vantrobel-replay-" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    const fs::path trace = scratch / (std::string(replay.name) + ".trace");
    std::string command = std::string(VANTROBEL_BUILD_DIR) + "/vantrobel --headless --frames " +
                          std::to_string(replay.frames) + " --seed " + std::to_string(replay.seed) + " --start " +
                          replay.start + " --data-dir " + (scratch / "data").string() + " --script " +
                          (fixtures / (std::string(replay.name) + ".script")).string() + " --trace " + trace.string();
    int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;

    const fs::path stored = fixtures / (std::string(replay.name) + ".trace");
    if (const char* regenerate = std::getenv("VANTROBEL_REGENERATE_TRACES"); regenerate && *regenerate == '1') {
        fs::copy_file(trace, stored, fs::copy_options::overwrite_existing);
        fs::remove_all(scratch);
        GTEST_SKIP() << "stored " << stored;
    }
    std::vector<std::string> expected = readLines(stored);
    std::vector<std::string> actual = readLines(trace);
    fs::remove_all(scratch);
    ASSERT_FALSE(expected.empty()) << "no stored trace at " << stored;
    for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        std::string want = i < expected.size() ? expected[i] : "(end of the stored trace)";
        std::string got = i < actual.size() ? actual[i] : "(end of the replayed trace)";
        ASSERT_EQ(got, want) << "first difference at event " << i + 1 << " of " << replay.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, ReplayTest, ::testing::Values(Replay{"placeholder", "menu", 1234, 150}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
