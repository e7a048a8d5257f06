// Finding the asset root from the program's location: beside it in a build tree, in share/ when it was
// installed, and the program's own folder however it was started.
#include "app/desktop/AssetRootLocation.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The fixture gives its tests a temporary folder tree in which they lay out programs, asset
// folders and links, then compare the paths the host functions return with paths built from the
// same folder. The layout tests cover the choice of asset root, and the remaining ones cover the
// candidate list and how the program's own folder is found.
class AssetRootLocationTest : public ::testing::Test {
protected:
    // A file below the test folder, with its folders; executable when asked.
    fs::path makeFile(const std::string& name, bool executable)
    {
        const fs::path path = dir / name;
        // The stream below creates a file but no folders, so the parents must exist first.
        fs::create_directories(path.parent_path());
        std::ofstream(path) << "#!/bin/sh\n";
        // The mode is replaced, not added to, so the umask has no say in whether the execute bit
        // is set.
        fs::permissions(path, executable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
        return path;
    }
    std::string at(const std::string& name) const { return (dir / name).string(); }

    // Must stay declared before dir, whose initializer reads it; members are initialized in
    // declaration order.
    testsupport::TempFolder folder{"assetroot"};
    fs::path dir = fs::canonical(folder.path());  // the paths the game works out have no links in them
};

struct Layout {
    const char* name;
    std::vector<const char*> folders;  // below the test folder
    std::vector<const char*> files;
    const char* programFolder;
    const char* expected;  // below the test folder
};

// GoogleTest finds this by argument-dependent lookup, so a failing case shows its name.
void PrintTo(const Layout& layout, std::ostream* out) { *out << layout.name; }

// For "installed", usr/bin/assets does not exist, so the answer moves on to
// usr/share/vantrobel/assets. In the last case neither exists and the first candidate comes back.
const Layout kLayouts[] = {
    {"build tree", {"build/assets"}, {}, "build", "build/assets"},
    {"installed", {"usr/bin", "usr/share/vantrobel/assets"}, {}, "usr/bin", "usr/share/vantrobel/assets"},
    {"an asset root beside the program wins over an installed one",
     {"usr/bin/assets", "usr/share/vantrobel/assets"},
     {},
     "usr/bin",
     "usr/bin/assets"},
    {"a file named assets is no asset root",
     {"usr/bin", "usr/share/vantrobel/assets"},
     {"usr/bin/assets"},
     "usr/bin",
     "usr/share/vantrobel/assets"},
    {"none: the place beside the program, for the warning", {"opt/game"}, {}, "opt/game", "opt/game/assets"},
};

// WithParamInterface adds only the parameter, because the fixture already brings in
// ::testing::Test; TestWithParam would bring it in a second time.
class AssetRootLayoutTest : public AssetRootLocationTest, public ::testing::WithParamInterface<Layout> {};

TEST_P(AssetRootLayoutTest, PicksTheFirstAssetRootThatIsThere)
{
    const Layout& layout = GetParam();
    for (const char* folder : layout.folders) fs::create_directories(dir / folder);
    for (const char* file : layout.files) makeFile(file, false);
    EXPECT_EQ(host::assetRootFor(at(layout.programFolder)), at(layout.expected));
}

INSTANTIATE_TEST_SUITE_P(Layouts, AssetRootLayoutTest, ::testing::ValuesIn(kLayouts));

// Nothing is created on disk here: the candidates are worked out from the path text alone, the one
// beside the program first.
TEST_F(AssetRootLocationTest, TheInstalledRootIsReachedFromTheBinFolderWithoutDotDots)
{
    const std::vector<std::string> candidates = host::assetRootCandidates("/opt/vantrobel/bin");
    ASSERT_EQ(candidates.size(), 2u);
    EXPECT_EQ(candidates[0], "/opt/vantrobel/bin/assets");
    EXPECT_EQ(candidates[1], "/opt/vantrobel/share/vantrobel/assets");
}

TEST_F(AssetRootLocationTest, AProgramPathWithAFolderIsTakenAsGivenAndThroughItsLinks)
{
    makeFile("real/bin/vantrobel", true);
    EXPECT_EQ(host::programFolderFromPath(at("real/bin/vantrobel"), ""), at("real/bin"));
    fs::create_directories(dir / "links");
    fs::create_symlink(dir / "real/bin/vantrobel", dir / "links/game");
    EXPECT_EQ(host::programFolderFromPath(at("links/game"), "/nowhere"), at("real/bin"));

    const fs::path before = fs::current_path();
    // The current folder belongs to the whole process, so it is put back before the expectation
    // runs.
    fs::current_path(dir / "real");
    const std::string relative = host::programFolderFromPath("bin/vantrobel", "");
    fs::current_path(before);
    EXPECT_EQ(relative, at("real/bin"));
}

TEST_F(AssetRootLocationTest, ABareNameIsLookedUpInTheSearchPathAsTheShellDoes)
{
    makeFile("first/vantrobel", false);  // not executable: the shell passes it by
    makeFile("second/vantrobel", true);
    makeFile("third/vantrobel", true);
    // missing holds nothing and first only a file without the execute bit, so second answers
    // before third is reached. With first alone the result is empty.
    const std::string searchPath = at("missing") + ":" + at("first") + ":" + at("second") + ":" + at("third");
    EXPECT_EQ(host::programFolderFromPath("vantrobel", searchPath), at("second"));
    EXPECT_EQ(host::programFolderFromPath("vantrobel", at("first")), "");
    EXPECT_EQ(host::programFolderFromPath("", searchPath), "");
}

TEST_F(AssetRootLocationTest, AnEmptySearchPathEntryIsTheCurrentFolder)
{
    makeFile("here/vantrobel", true);
    const fs::path before = fs::current_path();
    fs::current_path(dir / "here");
    // The two colons enclose an empty entry, the only one that can match, since neither missing
    // nor elsewhere is created.
    const std::string found = host::programFolderFromPath("vantrobel", at("missing") + "::" + at("elsewhere"));
    fs::current_path(before);
    EXPECT_EQ(found, at("here"));
}

TEST_F(AssetRootLocationTest, TheRunningProgramIsThisTestProgram)
{
    // Whatever argv[0] says, the system's record of the program wins where there is one.
    const fs::path self = fs::canonical("/proc/self/exe");
    // The name passed matches no program, so the right folder can only come from the system's
    // record.
    EXPECT_EQ(host::runningProgramFolder("no-such-program"), self.parent_path().string());
}

}  // namespace
