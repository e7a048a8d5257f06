// Remembered asset lookups: plain paths, asked of the disk once, forgotten when the asset root or
// the search paths change, and never remembering a file that is not there.
#include "platform/files/ResolvedPaths.h"

#include "platform/files/FileUtils.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

namespace fs = std::filesystem;
using platform::FileUtils;
using platform::ResolvedPaths;

namespace {

// Checks that ResolvedPaths answers repeated lookups from memory, yet drops those answers once
// they may no longer hold. The tests create and delete files behind its back, so a remembered path
// can be told from a fresh lookup. Each test has its own ResolvedPaths, but the asset root and
// search paths belong to the FileUtils singleton. They are changed only there, and ResolvedPaths
// has to notice by itself.
class ResolvedPathsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        files.clearSearchPaths();
        files.setAssetRoot(fs::path(root.path()).string());
        fs::create_directories(fs::path(root.path()) / "pictures");
        touch(fs::path(root.path()) / "pictures" / "coin.png");
    }
    void TearDown() override { files.clearSearchPaths(); }
    static void touch(const fs::path& path) { std::ofstream(path) << "x"; }

    FileUtils& files = FileUtils::getInstance();
    testsupport::TempFolder root{"resolved-root"};
    testsupport::TempFolder other{"resolved-other"};
    ResolvedPaths paths;
};

TEST_F(ResolvedPathsTest, ANameIsLookedUpOnceAndGivesItsPlainPath)
{
    // lexically_normal works on the text alone, so the expected path does not depend on the file
    // being there.
    const std::string expected = (fs::path(root.path()) / "pictures" / "coin.png").lexically_normal().string();
    EXPECT_EQ(paths.find("pictures/../pictures/coin.png"), expected);
    EXPECT_EQ(paths.find("pictures/coin.png"), expected);
    // Taken away, it is still what the name was found to be: nothing went to the disk again.
    fs::remove(fs::path(root.path()) / "pictures" / "coin.png");
    EXPECT_EQ(paths.find("pictures/coin.png"), expected);
}

TEST_F(ResolvedPathsTest, AMissingFileIsAskedForAgain)
{
    EXPECT_EQ(paths.find("late.png"), "");
    // The file appears after a failed lookup; had the miss been remembered, the next call would
    // still give an empty path.
    touch(fs::path(root.path()) / "late.png");
    EXPECT_EQ(paths.find("late.png"), (fs::path(root.path()) / "late.png").string());
}

TEST_F(ResolvedPathsTest, ChangingWhereNamesAreLookedUpForgetsWhatWasFound)
{
    touch(fs::path(other.path()) / "coin.png");
    struct Change {
        const char* what;
        std::function<void()> apply;
        std::string expected;  // where "coin.png" resolves afterwards
    };
    const Change changes[] = {
        {"asset root", [&] { files.setAssetRoot(fs::path(other.path()).string()); }, (fs::path(other.path()) / "coin.png").string()},
        {"search path added", [&] { files.addSearchPath(fs::path(other.path()).string()); }, (fs::path(other.path()) / "coin.png").string()},
        {"search paths cleared",
         [&] {
             files.addSearchPath(fs::path(other.path()).string());
             // This lookup makes the path in the other folder the remembered one, so clearing the
             // search paths has to forget it. Nothing is left to find then, as the root's own
             // picture is deleted.
             EXPECT_EQ(paths.find("coin.png"), (fs::path(other.path()) / "coin.png").string());
             files.clearSearchPaths();
         },
         ""},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        files.clearSearchPaths();
        files.setAssetRoot((fs::path(root.path()) / "pictures").string());  // its own coin.png first
        EXPECT_EQ(paths.find("coin.png"), (fs::path(root.path()) / "pictures" / "coin.png").string());
        // The path just remembered now leads nowhere, so an answer kept past the change would
        // differ from the expected one.
        fs::remove(fs::path(root.path()) / "pictures" / "coin.png");
        change.apply();
        EXPECT_EQ(paths.find("coin.png"), change.expected);
        // Put back for the next round, which starts by finding it.
        touch(fs::path(root.path()) / "pictures" / "coin.png");
    }
}

}  // namespace
