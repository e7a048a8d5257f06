// The real binary crashed on purpose: the report it leaves in the data directory, and the one line
// the next start gives about it.
#include "GameVersion.h"
#include "support/HostProcess.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <ostream>
#include <string>

namespace {

namespace fs = std::filesystem;
using testsupport::HostRun;
using testsupport::readFile;

struct Crash {
    const char* how;
    const char* cause;
    int signal;  // that ends the process, as it would have without the report
};

void PrintTo(const Crash& crash, std::ostream* out) { *out << crash.how; }

class CrashReportTest : public ::testing::TestWithParam<Crash> {
protected:
    testsupport::TempFolder folder{"crash"};
    fs::path data = fs::path(folder.path()) / "data";
};

HostRun runBattle(const fs::path& data, const std::string& environment)
{
    return testsupport::runHost("--headless --start battle:1-1 --seed 4242 --frames 200 --data-dir " + data.string(),
                                environment);
}

TEST_P(CrashReportTest, TheReportTellsWhatTheGameWasDoingAndTheNextStartSaysWhereItIs)
{
    const HostRun crashed =
        runBattle(data, std::string("VANTROBEL_TEST_CRASH_AT_FRAME=150 VANTROBEL_TEST_CRASH_WITH=") + GetParam().how);
    // The shell between gives a process that a signal ended the status 128 + the signal.
    EXPECT_EQ(crashed.status, 128 + GetParam().signal) << crashed.output;

    const fs::path report = data / "crash-report.txt";
    ASSERT_TRUE(fs::is_regular_file(report)) << crashed.output;
    const std::string text = readFile(report);
    EXPECT_EQ(text.rfind(std::string("Vantrobel ended in a crash: ") + GetParam().cause + "\n", 0), 0u) << text;
    EXPECT_NE(text.find(std::string("\nversion: ") + gameversion::kVersion + "\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nseed: 4242\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nscreen: LayerGamePlay\n"), std::string::npos) << text;
    // The trace was not asked for, yet its last lines are there: the battle's start among them.
    const std::size_t lines = text.find("\nlast trace lines, oldest first:\n");
    ASSERT_NE(lines, std::string::npos) << text;
    EXPECT_NE(text.find("\"event\":\"scene\",\"name\":\"LayerGamePlay\"", lines), std::string::npos) << text;
    EXPECT_EQ(text.back(), '\n');

    // Said once, with the place; the report is kept.
    const HostRun next = testsupport::runHost("--headless --frames 3 --data-dir " + data.string());
    ASSERT_EQ(next.status, 0) << next.output;
    const fs::path seen = data / "crash-report-seen.txt";
    EXPECT_EQ(next.output, "vantrobel: the game crashed the last time it ran; what it was doing then is in " +
                               seen.string() + "\n");
    EXPECT_EQ(readFile(seen), text);
    EXPECT_FALSE(fs::exists(report));
    const HostRun after = testsupport::runHost("--headless --frames 3 --data-dir " + data.string());
    EXPECT_EQ(after.status, 0);
    EXPECT_EQ(after.output, "");
}

INSTANTIATE_TEST_SUITE_P(Crashes, CrashReportTest,
                         ::testing::Values(Crash{"segv", "SIGSEGV (a bad memory access)", SIGSEGV},
                                           Crash{"abort", "SIGABRT (the program aborted)", SIGABRT},
                                           Crash{"throw", "an uncaught exception: a test asked for a crash", SIGABRT}));

TEST(CrashReport, ARunThatEndsWellLeavesNoReport)
{
    testsupport::TempFolder folder{"crash"};
    const fs::path data = fs::path(folder.path()) / "data";
    const HostRun run = runBattle(data, "");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(fs::exists(data / "crash-report.txt"));
}

}  // namespace
