// One game per data directory: the second holder is refused, and a crashed holder blocks nobody.
#include "platform/files/DataDirectoryLock.h"

#include "support/TempFolder.h"
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using platform::DataDirectoryLock;
using Outcome = DataDirectoryLock::Outcome;

namespace {

class DataDirectoryLockTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder{"lock"};
    std::string dir = folder.path();
};

// Runs a child that takes the lock, tells us, and waits to be killed.
pid_t childHoldingTheLock(const std::string& dir)
{
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    pid_t child = ::fork();
    if (child == 0) {
        ::close(ready[0]);
        DataDirectoryLock lock;
        char outcome = lock.acquire(dir) == Outcome::ACQUIRED ? 1 : 0;
        (void)!::write(ready[1], &outcome, 1);
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char outcome = 0;
    bool told = ::read(ready[0], &outcome, 1) == 1;
    ::close(ready[0]);
    if (!told || outcome != 1) {
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        return -1;
    }
    return child;
}

}  // namespace

TEST_F(DataDirectoryLockTest, TheSecondHolderIsRefusedUntilTheFirstLetsGo)
{
    DataDirectoryLock first, second;
    ASSERT_EQ(first.acquire(dir), Outcome::ACQUIRED);
    EXPECT_EQ(first.holderProcessId(), ::getpid());
    EXPECT_EQ(second.acquire(dir), Outcome::HELD);
    EXPECT_FALSE(second.isHeld());
    first.release();
    EXPECT_EQ(second.acquire(dir), Outcome::ACQUIRED);
}

TEST_F(DataDirectoryLockTest, AnotherProcessHoldsItUntilItDies)
{
    pid_t holder = childHoldingTheLock(dir);
    ASSERT_GT(holder, 0);
    DataDirectoryLock lock;
    EXPECT_EQ(lock.acquire(dir), Outcome::HELD);
    EXPECT_EQ(lock.holderProcessId(), holder);
    const std::string before = (std::ostringstream() << std::ifstream(lock.path()).rdbuf()).str();

    // Killed without a chance to clean up: its lock file stays, its lock does not.
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_TRUE(fs::exists(lock.path()));
    EXPECT_EQ(before, std::to_string(holder) + "\n");  // the refused start wrote nothing
    EXPECT_EQ(lock.acquire(dir), Outcome::ACQUIRED);
    EXPECT_EQ(lock.holderProcessId(), ::getpid());
}

TEST_F(DataDirectoryLockTest, AFolderWhereNoLockCanBeMadeSaysWhy)
{
    DataDirectoryLock lock;
    EXPECT_EQ(lock.acquire(dir + "/missing/folder"), Outcome::UNAVAILABLE);
    EXPECT_FALSE(lock.error().empty());
    EXPECT_FALSE(lock.isHeld());
}
