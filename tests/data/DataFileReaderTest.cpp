// Capped whole-file reads of data and save files: what is read, and what is refused unread.
#include "support/TempFolder.h"

#include "data/DataFileReader.h"
#include "platform/files/FileUtils.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using testsupport::TempFolder;
using testsupport::writeFile;
using Result = DataFileReader::Result;

TEST(DataFileReaderTest, ReadsUpToTheCapAndRefusesTheRestUnread)
{
    TempFolder folder;
    const std::size_t cap = DataFileReader::kMaxFileBytes;
    // The two sizes around the limit show that the cap is inclusive: exactly the cap is read, and
    // one byte more is refused.
    writeFile(folder / "at-cap.txt", std::string(cap, '7'));
    writeFile(folder / "over-cap.txt", std::string(cap + 1, '7'));
    writeFile(folder / "empty.txt", "");
    std::filesystem::create_directories(folder / "folder.txt");
    // Half a gigabyte that takes no disk: read whole, it would cost seconds and the memory.
    writeFile(folder / "huge.txt", "");
    // Growing an empty file with truncate leaves a hole that reads as zeros, so the file reports
    // 536,870,912 bytes without their being written.
    ASSERT_EQ(::truncate((folder / "huge.txt").c_str(), 512L << 20), 0);
    // Opening a pipe to read normally waits for a writer, and none ever comes here. A reader that
    // opened it like a plain file would hang the test.
    ASSERT_EQ(::mkfifo((folder / "pipe.txt").c_str(), 0600), 0);

    struct Case {
        const char* name;
        Result expected;
        std::size_t size;
    };
    const Case cases[] = {
        {"at-cap.txt", Result::read, cap},   {"empty.txt", Result::read, 0},      {"over-cap.txt", Result::tooLarge, 0},
        {"huge.txt", Result::tooLarge, 0},   {"missing.txt", Result::missing, 0}, {"folder.txt", Result::unreadable, 0},
        {"pipe.txt", Result::unreadable, 0},
    };
    for (const Case& c : cases) {
        // The marker text shows whether the output was written to: a refused read must leave it
        // alone, while reading the empty file must replace it with nothing.
        std::string text = "untouched";
        EXPECT_EQ(DataFileReader::read(folder / c.name, text), c.expected) << c.name;
        if (c.expected == Result::read) {
            EXPECT_EQ(text.size(), c.size) << c.name;
        } else {
            EXPECT_EQ(text, "untouched") << c.name;
        }
    }
    EXPECT_EQ(DataFileReader::describe(Result::tooLarge), "it is larger than 64 KB");
}

// The asset root is an empty folder and the table lies only under the search path, so the relative
// name is found only if the reader goes through the asset lookup. An empty name counts as missing,
// not as the folder itself.
TEST(DataFileReaderTest, AssetNamesAreLookedUpLikeEveryAsset)
{
    TempFolder root;
    TempFolder searched;
    writeFile(searched / "data/table.txt", "3 1 2 3");
    platform::FileUtils& files = platform::FileUtils::getInstance();
    files.setAssetRoot(root.path());
    files.addSearchPath(searched.path());
    std::string text;
    EXPECT_EQ(DataFileReader::read("data/table.txt", text), Result::read);
    EXPECT_EQ(text, "3 1 2 3");
    EXPECT_EQ(DataFileReader::read("data/none.txt", text), Result::missing);
    EXPECT_EQ(DataFileReader::read("", text), Result::missing);
    // FileUtils is shared by the whole program, so its paths are put back before the temporary
    // folders they point to are deleted.
    files.clearSearchPaths();
    files.setAssetRoot("");
}
