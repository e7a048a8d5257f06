// Asset lookup, whole-file reads, the writable directory and crash-safe writes.
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "support/KilledWriter.h"

#include "support/TempFolder.h"
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

namespace fs = std::filesystem;
using platform::FileUtils;

namespace {

using TempDir = testsupport::TempFolder;

// Exercises FileUtils on real temporary folders: lookup order, byte-exact reads, the choice of
// writable folder, and atomic writes by one, two or killed processes. FileUtils is a singleton
// that outlives each test, so the fixture points it at its own folders beforehand and resets it
// afterwards. Files are prepared and checked through plain standard streams, which keeps the
// expected disk state independent of the code under test. Counting a folder's entries then shows
// whether a write left a temporary behind.
void writePlain(const std::string& path, const std::string& text)
{
    fs::create_directories(fs::path(path).parent_path());
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the caller looks at it. Binary mode keeps line ends as given.
    std::ofstream(path, std::ios::binary) << text;
}

std::string readPlain(const std::string& path)
{
    // A file that cannot be opened reads as an empty string, just like an empty file, so callers
    // compare with text that is not empty.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int countEntries(const std::string& dir)
{
    int count = 0;
    // Counts direct entries only, names starting with a dot included, so a leftover hidden
    // temporary raises the count while files inside a subfolder do not.
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++count;
    return count;
}

class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        files.clearSearchPaths();
        files.setAssetRoot(root.path());
        files.setWritablePath(writable.path());
    }
    void TearDown() override
    {
        // The singleton lives on after the fixture's folders, so it must not keep pointing at
        // them.
        files.clearSearchPaths();
        files.setAssetRoot("");
        files.setWritablePath("");
    }

    FileUtils& files = FileUtils::getInstance();
    TempDir root, first, second, writable;
};

}  // namespace

TEST_F(FileUtilsTest, LooksUpTheAssetRootFirstThenSearchPathsInOrder)
{
    files.addSearchPath(first.path());
    files.addSearchPath(second.path());
    writePlain(root / "both.txt", "root");
    writePlain(first / "both.txt", "first");
    writePlain(first / "paths.txt", "first");
    writePlain(second / "paths.txt", "second");
    writePlain(second / "deep/only.txt", "second");

    struct Case {
        const char* name;
        std::string expected;
    };
    // Each file holds the name of its folder, but the check is on the path. "paths.txt" is in both
    // search paths and not in the root, so the path added first wins.
    const Case cases[] = {
        {"both.txt", root / "both.txt"},
        {"paths.txt", first / "paths.txt"},
        {"deep/only.txt", second / "deep/only.txt"},
        {"missing.txt", ""},
        {"deep", ""},  // a folder is not a file
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files.fullPathForFilename(c.name), c.expected) << c.name;
        // Both calls must agree: a name exists exactly when its lookup gives a path that is not
        // empty.
        EXPECT_EQ(files.isFileExist(c.name), !c.expected.empty()) << c.name;
    }
}

TEST_F(FileUtilsTest, AbsoluteNamesPassThroughOnlyWhenTheFileExists)
{
    // The folder is not added as a search path here, so the file can be found only through its
    // full name.
    writePlain(first / "a.txt", "x");
    EXPECT_EQ(files.fullPathForFilename(first / "a.txt"), first / "a.txt");
    EXPECT_EQ(files.fullPathForFilename(first / "b.txt"), "");
}

TEST_F(FileUtilsTest, ReadsWholeFilesIncludingZeroBytes)
{
    // The length is passed because a bare literal would end at the zero byte after "a". The seven
    // bytes also hold a carriage return with line feed and 0xff, which text handling might change.
    const std::string bytes("a\0b\r\nc\xff", 7);
    writePlain(root / "data/bytes.bin", bytes);
    std::optional<std::string> text = files.getStringFromFile("data/bytes.bin");
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, bytes);
    std::optional<std::vector<std::uint8_t>> data = files.getDataFromFile("data/bytes.bin");
    ASSERT_TRUE(data);
    EXPECT_EQ(std::string(data->begin(), data->end()), bytes);

    writePlain(root / "empty.txt", "");
    // An empty file gives a value holding an empty string; a missing one gives no value at all.
    // Callers can tell the two apart.
    ASSERT_TRUE(files.getStringFromFile("empty.txt"));
    EXPECT_EQ(*files.getStringFromFile("empty.txt"), "");
    EXPECT_FALSE(files.getStringFromFile("nothing.txt"));
    EXPECT_FALSE(files.getDataFromFile("nothing.txt"));
}

TEST_F(FileUtilsTest, WritablePathEndsWithASlashAndIsCreated)
{
    files.setWritablePath(writable / "nested/saves");
    EXPECT_EQ(files.getWritablePath(), writable / "nested/saves/");
    EXPECT_TRUE(fs::is_directory(writable / "nested/saves"));
}

TEST_F(FileUtilsTest, DefaultWritablePathFollowsXdgDataHomeThenHome)
{
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied at once, because changing the environment may invalidate the pointers getenv
    // returned. The pointers serve later only to tell whether each variable was set.
    std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";

    files.setWritablePath("");
    ::setenv("XDG_DATA_HOME", (writable / "xdg").c_str(), 1);
    EXPECT_EQ(files.getWritablePath(), writable / "xdg/vantrobel/");
    EXPECT_TRUE(fs::is_directory(writable / "xdg/vantrobel"));

    // Reset before each change of environment, so that the next call works out the default again
    // instead of keeping the folder found above.
    files.setWritablePath("");
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", (writable / "home").c_str(), 1);
    EXPECT_EQ(files.getWritablePath(), writable / "home/.local/share/vantrobel/");

    files.setWritablePath("");
    ::setenv("XDG_DATA_HOME", "relative/ignored", 1);
    // A relative XDG_DATA_HOME is passed over, as the XDG convention asks, and HOME still points
    // at the folder set above.
    EXPECT_EQ(files.getWritablePath(), writable / "home/.local/share/vantrobel/");

    // The environment belongs to the whole process, so later tests would see these values. A
    // variable that was unset is removed again, not set to an empty text.
    if (oldXdg)
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    if (oldHome)
        ::setenv("HOME", savedHome.c_str(), 1);
    else
        ::unsetenv("HOME");
}

TEST_F(FileUtilsTest, AtomicWriteReplacesTheFileAndLeavesNoTemporary)
{
    // The old text is longer on purpose: writing over it in place without truncating would leave
    // "new content that is longer".
    writePlain(writable / "save.txt", "old content that is longer");
    EXPECT_TRUE(files.writeStringToFile("new", "save.txt"));  // relative: inside the writable path
    EXPECT_EQ(readPlain(writable / "save.txt"), "new");

    const std::vector<std::uint8_t> bytes = {0, 1, 2, 255};
    EXPECT_TRUE(files.writeFileAtomically(writable / "bytes.bin", bytes));
    EXPECT_EQ(readPlain(writable / "bytes.bin"), std::string("\0\1\2\xff", 4));
    // Two entries are save.txt and bytes.bin; a temporary left behind would make three.
    EXPECT_EQ(countEntries(writable.path()), 2);
    EXPECT_EQ(fs::status(writable / "save.txt").permissions() & fs::perms::owner_read, fs::perms::owner_read);
}

namespace {

// The pid of a process that has certainly ended: a child that was started and reaped.
pid_t deadProcessId()
{
    pid_t child = ::fork();
    // _exit skips the exit handlers and stream flushing that the child inherited from the test
    // process.
    if (child == 0) ::_exit(0);
    // Until it is waited for, an ended child remains as a zombie and its pid still counts as
    // existing.
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

}  // namespace

// A whole write sweeps only the temporaries whose writer is certainly gone; another process may be
// writing the same file right now.
TEST_F(FileUtilsTest, AWholeWriteSweepsOnlyTheLeftoversOfDeadWriters)
{
    const std::string dead = std::to_string(deadProcessId());
    // The parent process serves as a foreign writer that is still running, with a pid different
    // from this test's own.
    const std::string alive = std::to_string(::getppid());
    const auto anHourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    struct Case {
        std::string name;
        bool old;
        bool swept;
    };
    // A temporary is named by a dot, the target's name, the writer's pid and six characters. With
    // a pid, the writer's life decides and age does not matter; without one, only age can. In the
    // last case the "x" keeps the middle part from being a pid, so the file stays although it is
    // old.
    const Case cases[] = {
        {".save.txt." + dead + ".Ab12Cd", false, true},                         // its writer has ended
        {".save.txt." + alive + ".Ab12Cd", true, false},                        // its writer still runs, however long
        {".save.txt." + std::to_string(::getpid()) + ".Xy9876", false, false},  // another thread of ours
        {".save.txt.Ab12Cd", true, true},                  // the older naming, untouched for an hour
        {".save.txt.Ef34Gh", false, false},                // the older naming, fresh: maybe live
        {".other.txt." + dead + ".Ab12Cd", false, false},  // another file's
        {".save.txt.notes", true, false},                  // not a temporary
        {".save.txt.x" + dead + ".Ab12Cd", true, false},
    };
    for (const Case& c : cases) {
        writePlain(writable / c.name, "half a save");
        // Writing sets the time to now, so the file is aged only afterwards.
        if (c.old) fs::last_write_time(writable / c.name, anHourAgo);
    }
    EXPECT_TRUE(files.writeStringToFile("whole", "save.txt"));
    for (const Case& c : cases) EXPECT_EQ(fs::exists(writable / c.name), !c.swept) << c.name;
    EXPECT_EQ(readPlain(writable / "save.txt"), "whole");
}

// Two game processes saving the same file at once: every write succeeds and the file always
// holds one whole version.
TEST_F(FileUtilsTest, TwoWritersOfOneFileLoseNoWrite)
{
    const std::string target = writable / "shared.txt";
    constexpr int kWrites = 200;
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = ::fork();
        ASSERT_GE(writers[w], 0);
        // The child must leave through _exit, or it would go on to run the rest of the test
        // program. Its exit status carries the number of failed writes, capped because a status
        // keeps only eight bits.
        if (writers[w] == 0) {
            int failed = 0;
            // Process 0 writes 4000 times "a" and process 1 writes 4001 times "b", so a mixture or
            // a cut version differs in length or content.
            const std::string text(4000 + w, static_cast<char>('a' + w));
            for (int i = 0; i < kWrites; ++i)
                if (!FileUtils::getInstance().writeStringToFile(text, target)) ++failed;
            ::_exit(failed > 100 ? 100 : failed);
        }
    }
    // Waiting starts only after both children are started, so that their writes can overlap.
    for (pid_t writer : writers) {
        int status = 0;
        ASSERT_EQ(::waitpid(writer, &status, 0), writer);
        // The exit status has a meaning only for a child that ended by itself, not for one ended
        // by a signal.
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "failed writes of process " << writer;
    }
    const std::string content = readPlain(target);
    EXPECT_TRUE(content == std::string(4000, 'a') || content == std::string(4001, 'b')) << content.size();
    EXPECT_EQ(countEntries(writable.path()), 1);  // no temporary left behind
}

TEST_F(FileUtilsTest, FailedAtomicWriteKeepsTheOldFileAndWarnsOnce)
{
    fs::create_directories(writable / "taken");
    writePlain(writable / "taken/inside.txt", "keep");
    struct Case {
        const char* what;
        std::string path;
    };
    const Case cases[] = {
        {"folder missing", writable / "no/such/folder/save.txt"},
        {"target is a folder", writable / "taken"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that the line count covers this one write.
        platform::LogCapture log;
        EXPECT_FALSE(files.writeStringToFile("new", c.path)) << c.what;
        EXPECT_EQ(log.lineCount(), 1) << c.what;
        EXPECT_NE(log.text().find(c.path), std::string::npos) << log.text();
    }
    EXPECT_EQ(readPlain(writable / "taken/inside.txt"), "keep");
    // The one entry is the folder "taken". It also shows that the missing folders "no/such/folder"
    // were not created by the failed write.
    EXPECT_EQ(countEntries(writable.path()), 1);  // no temporary left behind
}

// A child writes two versions in turn as fast as it can; it is killed at a random moment. The
// file must always hold one complete version.
TEST_F(FileUtilsTest, KilledWriterLeavesEitherTheOldOrTheNewFile)
{
    const std::string target = writable / "killed.txt";
    // The end marks and different lengths, 300004 and 200004 bytes, make a cut or mixed file
    // unequal to both versions.
    const std::string versionA = "A:" + std::string(300000, 'a') + ":A";
    const std::string versionB = "B:" + std::string(200000, 'b') + ":B";
    // A complete file is there from the start, so even a child killed before its first write
    // finishes leaves something valid to read.
    ASSERT_TRUE(files.writeStringToFile(versionA, target));

    std::mt19937 jitter(20240607);
    int sawA = 0, sawB = 0;
    for (int round = 0; round < 40; ++round) {
        ASSERT_TRUE(testsupport::killWriterAtRandomMoment(
            [&](const auto& passDone) {
                // The loop has no end of its own; only the kill stops it. Pass 0 writes B, pass 1
                // writes A, and so on.
                for (int i = 0;; ++i) {
                    files.writeStringToFile(i % 2 ? versionA : versionB, target);
                    passDone();
                }
            },
            jitter, 20000));

        std::string content = readPlain(target);
        ASSERT_TRUE(content == versionA || content == versionB)
            << "round " << round << ": damaged file of " << content.size() << " bytes";
        (content == versionA ? sawA : sawB)++;
    }
    // Both versions showing up proves the kills landed at different points of the loop.
    EXPECT_GT(sawB, 0);
    EXPECT_GT(sawA, 0);
}
