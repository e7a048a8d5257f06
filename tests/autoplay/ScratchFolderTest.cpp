// The autoplayer's scratch data directories: a player killed before it could remove its own leaves
// it to the next player, which removes it, and never one of a player still running.
#include "ScratchFolder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(ScratchFolder, TheOwnerIsReadFromTheNameOnly)
{
    struct Case {
        const char* name;
        long owner;
    };
    const Case cases[] = {
        {"vantrobel-autoplay-4242-a1B2c3", 4242},
        {"vantrobel-autoplay-1-zzzzzz", 1},
        {"vantrobel-autoplay-4242-a1B2c", 0},   // not what mkdtemp makes
        {"vantrobel-autoplay--a1B2c3", 0},
        {"vantrobel-autoplay-42x2-a1B2c3", 0},
        {"vantrobel-autoplay-a1B2c3", 0},       // an older player's folder: no process in it
        {"vantrobel-test-4242-a1B2c3", 0},
        {"vantrobel-autoplay-99999999999999-a1B2c3", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(autoplay::scratchFolderOwner(c.name), c.owner) << c.name;
}

// A child makes its scratch folder, as the player does before its battle, and is killed.
pid_t killedPlayer(const std::string& temp, std::string& folder)
{
    int pipe[2];
    if (::pipe(pipe) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::setenv("TMPDIR", temp.c_str(), 1);
        std::string error;
        const std::string made = autoplay::makeScratchFolder(error);
        (void)!::write(pipe[1], made.c_str(), made.size() + 1);
        ::pause();
        std::_Exit(0);
    }
    ::close(pipe[1]);
    char path[4096] = {};
    std::size_t filled = 0;
    while (filled < sizeof path - 1) {
        const ssize_t count = ::read(pipe[0], path + filled, sizeof path - 1 - filled);
        if (count <= 0 || path[filled + count - 1] == '\0') break;
        filled += static_cast<std::size_t>(count);
    }
    ::close(pipe[0]);
    folder = path;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

TEST(ScratchFolder, TheFoldersOfKilledPlayersAreRemovedAndNoneOfARunningOne)
{
    testsupport::TempFolder temp("scratch-sweep");
    std::string killedFolder;
    ASSERT_GT(killedPlayer(temp.path(), killedFolder), 0);
    ASSERT_FALSE(killedFolder.empty());
    ASSERT_TRUE(fs::is_directory(killedFolder)) << "a killed player cannot remove its own folder";
    testsupport::writeFile(killedFolder + "/userdefault.sqlite", "saved");

    const std::string running = temp / ("vantrobel-autoplay-" + std::to_string(::getpid()) + "-abcdef");
    const std::string notOurs = temp / "vantrobel-autoplay-keepme";
    fs::create_directories(running);
    fs::create_directories(notOurs);

    // The next player sweeps when it makes its own folder.
    ::setenv("TMPDIR", temp.path().c_str(), 1);
    std::string error;
    const std::string mine = autoplay::makeScratchFolder(error);
    ::unsetenv("TMPDIR");
    ASSERT_FALSE(mine.empty()) << error;
    EXPECT_FALSE(fs::exists(killedFolder));
    EXPECT_TRUE(fs::is_directory(running));
    EXPECT_TRUE(fs::is_directory(notOurs));
}

}  // namespace
