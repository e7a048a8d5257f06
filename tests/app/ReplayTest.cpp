// Replays: an input script and a seed must reproduce the stored trace event for event. Every
// replay in tests/fixtures/replay is found by its files: NAME.script (the input), NAME.run (the
// host options: --seed, --frames and where it starts) and NAME.trace (what it must give).
//
// After a deliberate change of behaviour, regenerate the stored traces in the same commit with
//   VANTROBEL_REGENERATE_TRACES=1 ./build/tests/app/test_app_ReplayTest
#include "support/HostProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kFixtures = fs::path(VANTROBEL_FIXTURES) / "replay";

// The names of the replays in the fixture folder, in name order.
std::vector<std::string> findReplays()
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(kFixtures, error))
        if (entry.path().extension() == ".script") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The options of NAME.run on one line, comments (#) and line breaks dropped.
std::string runOptions(const std::string& name)
{
    std::string options;
    for (const std::string& line : testsupport::readLines(kFixtures / (name + ".run")))
        if (!line.empty() && line.front() != '#') options += line + " ";
    return options;
}

TEST(ReplayFolderTest, EveryReplayHasItsRunAndItsTrace)
{
    const std::vector<std::string> names = findReplays();
    EXPECT_FALSE(names.empty()) << "no replay in " << kFixtures;
    for (const std::string& name : names) {
        EXPECT_TRUE(fs::exists(kFixtures / (name + ".trace"))) << name;
        const std::string options = runOptions(name);
        // A replay without its own seed would depend on the time of day.
        EXPECT_NE(options.find("--seed "), std::string::npos) << name << ".run: " << options;
        EXPECT_NE(options.find("--frames "), std::string::npos) << name << ".run: " << options;
    }
}

class ReplayTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ReplayTest, ReproducesTheStoredTrace)
{
    const std::string& name = GetParam();
    const testsupport::TempFolder folder{"replay"};
    const fs::path scratch = folder.path();
    const fs::path trace = scratch / (name + ".trace");
    testsupport::HostRun run =
        testsupport::runHost("--headless " + runOptions(name) + "--data-dir " + (scratch / "data").string() +
                             " --script " + (kFixtures / (name + ".script")).string() + " --trace " + trace.string());
    ASSERT_EQ(run.status, 0) << run.output;

    const fs::path stored = kFixtures / (name + ".trace");
    if (const char* regenerate = std::getenv("VANTROBEL_REGENERATE_TRACES"); regenerate && *regenerate == '1') {
        fs::copy_file(trace, stored, fs::copy_options::overwrite_existing);
        GTEST_SKIP() << "stored " << stored;
    }
    std::vector<std::string> expected = testsupport::readLines(stored);
    std::vector<std::string> actual = testsupport::readLines(trace);
    ASSERT_FALSE(expected.empty()) << "no stored trace at " << stored;
    for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        std::string want = i < expected.size() ? expected[i] : "(end of the stored trace)";
        std::string got = i < actual.size() ? actual[i] : "(end of the replayed trace)";
        ASSERT_EQ(got, want) << "first difference at event " << i + 1 << " of " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ReplayTest, ::testing::ValuesIn(findReplays()), [](const auto& info) {
    std::string testName = info.param;  // test names allow letters, digits and _
    for (char& c : testName)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return testName;
});
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ReplayTest);

}  // namespace
