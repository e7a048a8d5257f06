// The signal a browser host uses to copy saves out of memory: once after each write that lasts (an
// atomic file write, a store commit with something in it), never after one that failed.
#include "platform/files/DurableWrites.h"
#include "platform/files/FileUtils.h"
#include "platform/store/UserDefault.h"

#include "support/TempFolder.h"
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

namespace fs = std::filesystem;
using platform::FileUtils;
using platform::UserDefault;

namespace {

// Counts the signals that writes send to a durable-write listener. The fixture points FileUtils at
// a temporary folder, resets the store and installs a listener that adds one to signals for each
// Saved event; the tests then write files or flush the store and check the count.
class DurableWritesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FileUtils::getInstance().setWritablePath(dir);
        UserDefault::resetInstance();
        platform::setDurableWriteListener([this](platform::DurableWrite kind) {
            if (kind == platform::DurableWrite::Saved) ++signals;
        });
    }
    void TearDown() override
    {
        // The listener captures this fixture, so it must be gone before the fixture is destroyed;
        // removing it first also keeps the resets below from reaching it.
        platform::setDurableWriteListener({});
        UserDefault::resetInstance();
        FileUtils::getInstance().setWritablePath("");
    }

    testsupport::TempFolder folder{"durable"};
    std::string dir = folder.path();
    int signals = 0;
};

TEST_F(DurableWritesTest, AtomicWritesSignalOnlyWhenTheyLanded)
{
    struct Case {
        const char* name;
        std::string path;
        int expectedSignals;
    };
    const Case cases[] = {
        {"a file in the writable directory", "save.dat", 1},
        {"a file in a folder that does not exist", "missing-folder/save.dat", 0},
    };
    // The counter is shared, so it is cleared for each case; the second path fails because nothing
    // creates its parent folder.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        signals = 0;
        FileUtils::getInstance().writeStringToFile("progress", c.path);
        EXPECT_EQ(signals, c.expectedSignals);
    }
}

TEST_F(DurableWritesTest, TheStoreSignalsOnceACommitHoldsChanges)
{
    UserDefault& store = UserDefault::getInstance();
    store.setIntegerForKey("gold", 10);
    store.setStringForKey("name", "meadow");
    // Taken after the two sets, so the checks measure the flushes alone: two changed keys in one
    // commit give one signal, and the second flush adds none.
    const int beforeFlush = signals;
    store.flush();
    EXPECT_EQ(signals - beforeFlush, 1) << "one commit, one copy";
    store.flush();
    EXPECT_EQ(signals - beforeFlush, 1) << "nothing to commit, nothing to copy";
}

TEST_F(DurableWritesTest, WithoutAListenerWritesGoOnAsBefore)
{
    platform::setDurableWriteListener({});
    EXPECT_TRUE(FileUtils::getInstance().writeStringToFile("progress", "save.dat"));
    EXPECT_EQ(signals, 0);
}

}  // namespace
