// One game per data directory, with real host processes: a second start is refused and changes
// nothing, the first keeps everything, and a crashed game blocks nobody.
#include "platform/files/DataDirectoryLock.h"
#include "platform/files/FileUtils.h"
#include "platform/store/UserDefault.h"
#include "support/HostProcess.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <thread>

namespace {

namespace fs = std::filesystem;
using namespace testsupport;

// Name → size, modification time and content of every file in `dir`.
std::map<std::string, std::string> snapshot(const fs::path& dir)
{
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        struct stat info {};
        ::stat(entry.path().c_str(), &info);
        files[entry.path().filename().string()] = std::to_string(info.st_size) + "@" +
                                                  std::to_string(info.st_mtim.tv_sec) + "." +
                                                  std::to_string(info.st_mtim.tv_nsec) + ":" + readFile(entry.path());
    }
    return files;
}

class HostSingleGameTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories(data);
        ASSERT_EQ(::mkfifo(gate.c_str(), 0644), 0);
    }
    void TearDown() override
    {
        if (first > 0) {
            ::kill(first, SIGKILL);
            waitForHost(first);
        }
        platform::UserDefault::resetInstance();
        platform::FileUtils::getInstance().setWritablePath("");
    }

    // Starts a game that takes the data directory and then waits, before its first frame, until
    // the test reads its trace: opening a pipe for writing waits for its reader.
    void startFirstGame(long long frames)
    {
        first = spawnHost("--headless --frames " + std::to_string(frames) + " --seed 3 --data-dir " + data.string() +
                              " --trace " + gate.string(),
                          (dir / "first.out").string());
        ASSERT_GT(first, 0);
        // The holder writes its pid into the lock file once it holds the lock.
        const fs::path lockFile = data / platform::DataDirectoryLock::kFileName;
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (readFile(lockFile) != std::to_string(first) + "\n") {
            ASSERT_LT(std::chrono::steady_clock::now(), giveUp) << "the first game never took the data directory";
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // Lets the first game run on and returns its trace once it has ended.
    std::vector<std::string> releaseFirstGame()
    {
        std::vector<std::string> trace = readLines(gate);  // open, read until the writer closes
        firstStatus = waitForHost(first);
        first = -1;
        return trace;
    }

    testsupport::TempFolder folder{"single"};
    fs::path dir = folder.path();
    fs::path data = dir / "data";
    fs::path gate = dir / "trace.fifo";
    pid_t first = -1;
    int firstStatus = -1;
};

TEST_F(HostSingleGameTest, ASecondGameOnTheSameDataDirectoryIsRefusedAndChangesNothing)
{
    // Progress of earlier play that must survive both games.
    platform::FileUtils::getInstance().setWritablePath(data.string());
    platform::UserDefault::getInstance().setIntegerForKey("earlier", 42);
    platform::UserDefault::resetInstance();

    startFirstGame(600);
    const auto before = snapshot(data);
    struct Case {
        const char* what;
        std::string options;
        bool window;
    };
    const Case cases[] = {
        {"headless", "--headless --frames 5", false},
        {"in a window", "--frames 5 --mute", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.window && !std::getenv("DISPLAY")) continue;
        HostRun second =
            runHost(c.options + " --data-dir " + data.string() + " --trace " + (dir / "second.jsonl").string(),
                    c.window ? kWindowEnvironment : "");
        EXPECT_EQ(second.status, 1);
        EXPECT_EQ(second.output.find('\n'), second.output.size() - 1) << second.output;  // one line
        EXPECT_NE(second.output.find("already running"), std::string::npos) << second.output;
        EXPECT_NE(second.output.find(data.string()), std::string::npos) << second.output;
        EXPECT_NE(second.output.find("process " + std::to_string(first)), std::string::npos) << second.output;
        EXPECT_FALSE(fs::exists(dir / "second.jsonl"));
        EXPECT_EQ(snapshot(data), before);
    }

    std::vector<std::string> trace = releaseFirstGame();
    EXPECT_EQ(firstStatus, 0) << readFile(dir / "first.out");
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.front(), R"({"frame":0,"event":"start","seed":3,"random":"0x00000003330e"})");
    // What the first game wrote at start-up is there, and so is what was there before it.
    platform::UserDefault& store = platform::UserDefault::getInstance();
    EXPECT_EQ(store.getIntegerForKey("earlier", 0), 42);
    EXPECT_TRUE(store.getBoolForKey("vantrobelkeycheck", false));
}

// A folder where the lock file goes: no lock, so no start, and nothing written.
TEST_F(HostSingleGameTest, AStartThatCannotLockTheDataDirectoryIsRefused)
{
    const fs::path folderInItsPlace = data / platform::DataDirectoryLock::kFileName;
    fs::create_directories(folderInItsPlace);
    HostRun run = runHost("--headless --frames 5 --data-dir " + data.string() + " --trace " + (dir / "t.jsonl").string());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.output.find('\n'), run.output.size() - 1) << run.output;  // one line
    EXPECT_EQ(run.output.rfind("vantrobel: cannot lock the data directory " + data.string(), 0), 0u) << run.output;
    EXPECT_FALSE(fs::exists(dir / "t.jsonl"));
    std::vector<fs::path> written;
    for (const auto& entry : fs::recursive_directory_iterator(data)) written.push_back(entry.path());
    EXPECT_EQ(written, std::vector<fs::path>{folderInItsPlace});
}

TEST_F(HostSingleGameTest, AGameThatDiedBlocksNoLaterStart)
{
    startFirstGame(600);
    ::kill(first, SIGKILL);  // no chance to clean up: the lock file stays behind
    EXPECT_EQ(waitForHost(first), -1);
    first = -1;
    ASSERT_TRUE(fs::exists(data / platform::DataDirectoryLock::kFileName));

    HostRun next = runHost("--headless --frames 5 --data-dir " + data.string());
    EXPECT_EQ(next.status, 0) << next.output;
    EXPECT_EQ(next.output, "");
}

}  // namespace
