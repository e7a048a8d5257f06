// The real host binary, run headless with a script: what it writes to the trace and how it exits.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int status = -1;
    std::string output;  // standard error and output together
};

RunResult runHost(const std::string& arguments)
{
    std::string command = std::string(VANTROBEL_BUILD_DIR) + "/vantrobel " + arguments + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) result.output += buffer;
    int status = pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::vector<std::string> readLines(const fs::path& path)
{
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

class HostRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("vantrobel-host-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path write(const std::string& name, const std::string& text)
    {
        std::ofstream(dir / name) << text;
        return dir / name;
    }
    fs::path dir;
};

TEST_F(HostRunTest, AScriptedTapReachesTheSceneAndTheTrace)
{
    fs::path script = write("script.txt", "5 tap 448 180\n9 down 10 10\n10 up 10 10\n");
    fs::path trace = dir / "trace.jsonl";
    RunResult run = runHost("--headless --frames 12 --seed 1 --data-dir " + (dir / "data").string() + " --script " +
                            script.string() + " --trace " + trace.string());
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<std::string> lines = readLines(trace);
    std::vector<std::string> touches;
    bool buttonPressed = false;
    for (const std::string& line : lines) {
        if (line.find("\"event\":\"touch\"") != std::string::npos) touches.push_back(line);
        if (line.find("\"event\":\"placeholder-button\"") != std::string::npos) {
            buttonPressed = true;
            EXPECT_NE(line.find("\"frame\":5,"), std::string::npos) << line;
        }
    }
    ASSERT_EQ(touches.size(), 4u);
    EXPECT_EQ(touches[0], R"({"frame":5,"event":"touch","phase":"began","id":0,"x":448,"y":180})");
    EXPECT_EQ(touches[3], R"({"frame":10,"event":"touch","phase":"ended","id":0,"x":10,"y":10})");
    EXPECT_TRUE(buttonPressed);
}

TEST_F(HostRunTest, TheSameScriptAndSeedGiveTheSameTrace)
{
    fs::path script = write("script.txt", "3 tap 448 256\n4 key back\n");
    std::string common = "--headless --frames 8 --seed 7 --data-dir " + (dir / "data").string() + " --script " +
                         script.string() + " --trace ";
    ASSERT_EQ(runHost(common + (dir / "a.jsonl").string()).status, 0);
    ASSERT_EQ(runHost(common + (dir / "b.jsonl").string()).status, 0);
    EXPECT_EQ(readLines(dir / "a.jsonl"), readLines(dir / "b.jsonl"));
    EXPECT_FALSE(readLines(dir / "a.jsonl").empty());
}

struct BadRun {
    const char* arguments;
    const char* firstLine;
};

void PrintTo(const BadRun& c, std::ostream* out) { *out << c.arguments; }

class HostRunFaults : public HostRunTest, public ::testing::WithParamInterface<BadRun> {};

TEST_P(HostRunFaults, ExitWithStatusTwoAndTheUsage)
{
    RunResult run = runHost(GetParam().arguments);
    EXPECT_EQ(run.status, 2);
    std::string firstLine = run.output.substr(0, run.output.find('\n'));
    EXPECT_EQ(firstLine, GetParam().firstLine);
    EXPECT_NE(run.output.find("usage: vantrobel"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, HostRunFaults,
                         ::testing::Values(BadRun{"--frames x",
                                                  "vantrobel: --frames needs a whole number of at least 1, not 'x'"},
                                           BadRun{"--headless --frames 2 --script /nonexistent/script.txt",
                                                  "vantrobel: cannot read the script file /nonexistent/script.txt"},
                                           BadRun{"--wat", "vantrobel: unknown option '--wat'"}));

}  // namespace
