// The list of files a package stores once: what it reads, what it refuses, and the links it makes.
#include "platform/files/SharedFiles.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using platform::SharedFile;

namespace {

// Checks the list that pairs each copy's name with the kept file it repeats, and the links made
// from it. A line holds the copy, a tab and the kept name; parsing drops unusable lines, and
// formatting writes the same form back. Linking reads the list from inside the given root and
// reports failure through its result and a problem text. Parsing is tested on strings alone,
// linking in a temporary folder for each test.
struct ParseCase {
    const char* name;
    const char* text;
    std::vector<std::pair<std::string, std::string>> expected;
};

// GoogleTest finds this by argument type and prints the short case name instead of the whole
// struct.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }

class SharedFilesParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SharedFilesParse, KeepsOnlyNamesInsideTheRoot)
{
    std::vector<std::pair<std::string, std::string>> got;
    // Copied into pairs, which compare and print by themselves, so one check covers the names,
    // their order and their number.
    for (const SharedFile& file : platform::parseSharedFiles(GetParam().text)) got.emplace_back(file.copy, file.kept);
    EXPECT_EQ(got, GetParam().expected);
}

// Where a rule holds for both sides, the text has one bad line for each. "a/../../x" goes one
// folder down and two up, so it ends above the root though it starts inside. The carriage return
// of a Windows line end must not become part of the kept name.
INSTANTIATE_TEST_SUITE_P(Lines, SharedFilesParse,
                         ::testing::Values(ParseCase{"two_lines",
                                                     "b/x.png\ta/x.png\nc/x.png\ta/x.png\n",
                                                     {{"b/x.png", "a/x.png"}, {"c/x.png", "a/x.png"}}},
                                           ParseCase{
                                               "windows_line_ends", "b/x.png\ta/x.png\r\n", {{"b/x.png", "a/x.png"}}},
                                           ParseCase{"no_tab", "b/x.png a/x.png\n", {}},
                                           ParseCase{"empty_side", "\ta/x.png\nb/x.png\t\n", {}},
                                           ParseCase{"absolute_name", "/etc/x\ta/x.png\nb/x.png\t/etc/passwd\n", {}},
                                           ParseCase{"climbs_out", "../x.png\ta/x.png\nb/x.png\ta/../../x\n", {}},
                                           ParseCase{"itself", "a/x.png\ta/x.png\n", {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SharedFiles, FormattedListReadsBackTheSame)
{
    const std::vector<SharedFile> files{{"b/x.png", "a/x.png"}, {"c/y.mp3", "a/y.mp3"}};
    const auto back = platform::parseSharedFiles(platform::formatSharedFiles(files));
    // Stops the test on a wrong size, since the lines below index the second entry.
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].copy, "c/y.mp3");
    EXPECT_EQ(back[1].kept, "a/y.mp3");
}

TEST(SharedFiles, EveryListedNameReadsAsItsKeptCopy)
{
    testsupport::TempFolder root("shared");
    testsupport::writeFile(root / "a/x.png", "picture");
    testsupport::writeFile(root / "b/x.png", "stale");  // left from before: replaced by the link
    // The folder "new/deep" does not exist yet, so linking has to create it.
    testsupport::writeFile(root / platform::kSharedFilesList, "b/x.png\ta/x.png\nnew/deep/x.png\ta/x.png\n");
    std::string problem;
    EXPECT_TRUE(platform::linkSharedFiles(root.path(), &problem)) << problem;
    EXPECT_EQ(testsupport::readFile(root / "b/x.png"), "picture");
    EXPECT_EQ(testsupport::readFile(root / "new/deep/x.png"), "picture");
}

TEST(SharedFiles, AMissingKeptCopyIsNamedAndTheOthersStillLinked)
{
    testsupport::TempFolder root("shared");
    testsupport::writeFile(root / "a/x.png", "picture");
    // The entry with the missing kept file comes first, so the second is linked only if work goes
    // on after a failure.
    testsupport::writeFile(root / platform::kSharedFilesList, "b/y.png\ta/gone.png\nc/x.png\ta/x.png\n");
    std::string problem;
    EXPECT_FALSE(platform::linkSharedFiles(root.path(), &problem));
    EXPECT_NE(problem.find("b/y.png"), std::string::npos) << problem;
    EXPECT_FALSE(fs::exists(root / "b/y.png"));
    EXPECT_EQ(testsupport::readFile(root / "c/x.png"), "picture");
}

TEST(SharedFiles, ARootWithoutAListIsLeftAlone)
{
    testsupport::TempFolder root("shared");
    testsupport::writeFile(root / "a/x.png", "picture");
    std::string problem;
    // No list means nothing to link, which counts as success and leaves the problem text empty.
    EXPECT_TRUE(platform::linkSharedFiles(root.path(), &problem));
    EXPECT_TRUE(problem.empty());
}

}  // namespace
