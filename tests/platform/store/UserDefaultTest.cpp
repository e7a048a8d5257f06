// The key-value store: typed values with defaults, durable flushes, and damaged files set aside.
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/store/UserDefault.h"
#include "platform/support/StoreLock.h"

#include "support/TempFolder.h"
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

namespace fs = std::filesystem;
using platform::UserDefault;

namespace {

class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::FileUtils::getInstance().setWritablePath(dir);
        UserDefault::resetInstance();
        dbPath = dir + "/userdefault.sqlite";
    }
    void TearDown() override
    {
        UserDefault::resetInstance();
        UserDefault::setLockWait(std::chrono::seconds(10));
        platform::FileUtils::getInstance().setWritablePath("");
    }

    // Fetched anew on each call, because a reference kept across resetInstance could point to a
    // store that is gone.
    static UserDefault& store() { return UserDefault::getInstance(); }

    testsupport::TempFolder folder{"store"};
    std::string dir = folder.path();
    std::string dbPath;
};

// Reads all bytes unchanged. A file that cannot be opened gives an empty string, which then fails
// the comparison with the expected content.
std::string readPlain(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST_F(UserDefaultTest, MissingKeysGiveTheDefaults)
{
    EXPECT_EQ(store().getStringForKey("none", "dflt"), "dflt");
    // Without a default, a missing string reads as empty.
    EXPECT_EQ(store().getStringForKey("none"), "");
    EXPECT_EQ(store().getIntegerForKey("none", 7), 7);
    EXPECT_TRUE(store().getBoolForKey("none", true));
    EXPECT_FLOAT_EQ(store().getFloatForKey("none", 1.5f), 1.5f);
    EXPECT_DOUBLE_EQ(store().getDoubleForKey("none", 2.25), 2.25);
}

TEST_F(UserDefaultTest, TypedValuesSurviveClosingAndReopening)
{
    store().setStringForKey("name", "Gorvo \"crop\" ünïcode");
    // The lowest int is written as a subtraction because 2147483648 does not fit an int literal.
    store().setIntegerForKey("gold", -2147483647 - 1);
    store().setIntegerForKey("props", 2147483647);
    store().setBoolForKey("muted", true);
    store().setBoolForKey("music", false);
    store().setFloatForKey("ratio", 0.1f);
    store().setDoubleForKey("precise", 0.1 + 0.2);
    // An empty string is a stored value and not a missing key, so it must come back as empty and
    // not as the default.
    store().setStringForKey("empty", "");
    UserDefault::resetInstance();  // closes, so everything below comes from the file

    EXPECT_TRUE(fs::exists(dbPath));
    // The defaults passed from here on differ from the stored values, so a lost value cannot pass
    // unnoticed.
    EXPECT_EQ(store().getStringForKey("name", "x"), "Gorvo \"crop\" ünïcode");
    EXPECT_EQ(store().getIntegerForKey("gold", 1), -2147483647 - 1);
    EXPECT_EQ(store().getIntegerForKey("props", 1), 2147483647);
    EXPECT_TRUE(store().getBoolForKey("muted", false));
    EXPECT_FALSE(store().getBoolForKey("music", true));
    EXPECT_EQ(store().getFloatForKey("ratio", 0), 0.1f);
    // Compared exactly: 0.1 + 0.2 differs from 0.3 in its last digits, so a store that rounded on
    // writing would fail here.
    EXPECT_EQ(store().getDoubleForKey("precise", 0), 0.1 + 0.2);
    EXPECT_EQ(store().getStringForKey("empty", "x"), "");
}

TEST_F(UserDefaultTest, ValuesOfAnotherTypeReadAsTheDefault)
{
    // The text as stored, followed by what each typed read must give.
    struct Case {
        const char* stored;
        int asInteger;
        bool asBool;
        double asDouble;
    };
    // Defaults used below: integer 7, bool true, double 9.5.
    const Case cases[] = {
        {"abc", 7, true, 9.5},
        {"12x", 7, true, 9.5},
        {"", 7, true, 9.5},
        {"1.5", 7, true, 1.5},
        {"0", 0, false, 0.0},
        {"1", 1, true, 1.0},
        {"99999999999", 7, true, 99999999999.0},
        {" 5", 7, true, 9.5},
    };
    for (const Case& c : cases) {
        // The same key is overwritten in each round, so this also shows that a new value replaces
        // the old.
        store().setStringForKey("value", c.stored);
        EXPECT_EQ(store().getIntegerForKey("value", 7), c.asInteger) << '"' << c.stored << '"';
        EXPECT_EQ(store().getBoolForKey("value", true), c.asBool) << '"' << c.stored << '"';
        EXPECT_EQ(store().getDoubleForKey("value", 9.5), c.asDouble) << '"' << c.stored << '"';
    }
}

TEST_F(UserDefaultTest, KeysAreDataNeverSql)
{
    // Quotes, an SQL fragment, the empty string and a line break must all work as plain keys.
    const std::string keys[] = {"it's", "a\"b", "x'); DROP TABLE kv; --", "", "key with\nline break"};
    int value = 1;
    // The keys get 1 to 5 in order, so two keys that were confused with each other would show the
    // wrong number.
    for (const std::string& key : keys) store().setIntegerForKey(key, value++);
    store().flush();
    value = 1;
    for (const std::string& key : keys) EXPECT_EQ(store().getIntegerForKey(key, 0), value++) << key;
    store().deleteValueForKey("it's");
    EXPECT_EQ(store().getIntegerForKey("it's", -1), -1);
    // Deleting a key with a quote must take that key alone. The second key still holds its 2.
    EXPECT_EQ(store().getIntegerForKey("a\"b", -1), 2);
}

TEST_F(UserDefaultTest, ResetFollowsANewWritablePath)
{
    store().setIntegerForKey("here", 1);
    std::string other = dir + "/other";
    platform::FileUtils::getInstance().setWritablePath(other);
    // The new path takes effect with the reset, when the store is opened again.
    UserDefault::resetInstance();
    EXPECT_EQ(store().databasePath(), other + "/userdefault.sqlite");
    // Values stay with their file: the 1 written under the old path is not carried over.
    EXPECT_EQ(store().getIntegerForKey("here", 0), 0);
}

// The child flushes a counter, writes one more value without a flush, and is killed. The flushed
// value must be there afterwards; the unflushed one is rolled back with its transaction.
TEST_F(UserDefaultTest, FlushedValuesSurviveAKilledProcess)
{
    for (int round = 1; round <= 8; ++round) {
        UserDefault::resetInstance();  // the child must not share the parent's connection
        // The pipe tells the parent that the child has done all its writes, so the kill never
        // comes before the flush.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            // After the reset this opens a new connection inside the child. SQLite connections
            // must not be carried across a fork.
            UserDefault& own = UserDefault::getInstance();
            own.setIntegerForKey("round", round);
            // The letter changes with the round, from b to i, so a text left from an earlier round
            // would be noticed.
            own.setStringForKey("text", std::string(5000, static_cast<char>('a' + round)));
            own.flush();
            own.setIntegerForKey("unflushed", round);
            char done = 1;
            (void)!::write(ready[1], &done, 1);
            // The child waits here to be killed. If it returned, it would go on with the test run
            // and could close the store in good order, which would spoil the check.
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char done = 0;
        // Blocks until the child reports. The parent has closed its own writing end, so if the
        // child died early, the read would return 0 and fail instead of waiting forever.
        ASSERT_EQ(::read(ready[0], &done, 1), 1);
        ::close(ready[0]);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The child has been waited for, so its locks are gone before the parent opens the file.
        // It must have ended by the signal and not by an exit of its own.
        ASSERT_TRUE(WIFSIGNALED(status));

        platform::LogCapture log;
        EXPECT_EQ(store().getIntegerForKey("round", 0), round);
        EXPECT_EQ(store().getStringForKey("text"), std::string(5000, static_cast<char>('a' + round)));
        EXPECT_EQ(store().getIntegerForKey("unflushed", -1), -1);
        // A transaction cut off by the kill is ordinary recovery and must not be reported as
        // damage.
        EXPECT_EQ(log.lineCount(), 0) << log.text();
    }
}

TEST_F(UserDefaultTest, DamagedDatabaseIsSetAsideAndAFreshStoreStarts)
{
    // A real store of several pages, to be damaged in different ways.
    for (int i = 0; i < 400; ++i) store().setStringForKey("key" + std::to_string(i), std::string(100, 'v'));
    // Closing writes out all values, so the copy taken next is a complete database.
    UserDefault::resetInstance();
    const std::string healthy = readPlain(dbPath);
    // The last case below keeps 4096 bytes and overwrites the rest, so the file must be clearly
    // longer than that.
    ASSERT_GT(healthy.size(), 8192u);

    struct Case {
        const char* what;
        std::string content;
    };
    // The cases fail at different depths. An SQLite header has 100 bytes, so 50 cut it short. The
    // overwritten file keeps its header intact, so the damage lies further in.
    const Case cases[] = {
        {"garbage bytes", std::string(3000, '\x5a')},
        {"truncated to half", healthy.substr(0, healthy.size() / 2)},
        {"truncated inside the header", healthy.substr(0, 50)},
        {"pages overwritten", healthy.substr(0, 4096) + std::string(healthy.size() - 4096, '\x7f')},
    };
    for (const Case& c : cases) {
        // The store must be closed before its file is replaced, or an open connection would go on
        // with the old content.
        UserDefault::resetInstance();
        std::error_code ignored;
        // A copy left from the case before would push the next one to another name, and the check
        // below would read the wrong file.
        fs::remove(dbPath + ".bad", ignored);
        std::ofstream(dbPath, std::ios::binary | std::ios::trunc) << c.content;

        platform::LogCapture log;
        // key1 was in the healthy file, so getting the default shows that the new store starts
        // empty and not with salvaged parts.
        EXPECT_EQ(store().getStringForKey("key1", "fresh"), "fresh") << c.what;
        EXPECT_EQ(log.lineCount(), 1) << c.what << ": " << log.text();
        EXPECT_NE(log.text().find("userdefault.sqlite"), std::string::npos) << log.text();
        // The damaged bytes are kept unchanged under the new name.
        EXPECT_EQ(readPlain(dbPath + ".bad"), c.content) << c.what;

        store().setIntegerForKey("after", 5);
        // Closing and opening again shows that the fresh store is a real file. The line count must
        // not grow, since this start finds nothing wrong.
        UserDefault::resetInstance();
        EXPECT_EQ(store().getIntegerForKey("after", 0), 5) << c.what;
        EXPECT_EQ(log.lineCount(), 1) << c.what;
    }
}

// Damage found on a later start keeps the earlier damaged copy too: nothing set aside is lost.
TEST_F(UserDefaultTest, AnEarlierDamagedCopyIsNeverReplaced)
{
    // Different letters, so each copy can be matched to the start that set it aside.
    const std::string damage[] = {std::string(3000, 'x'), std::string(3000, 'y'), std::string(3000, 'z')};
    for (const std::string& bytes : damage) {
        UserDefault::resetInstance();
        std::ofstream(dbPath, std::ios::binary | std::ios::trunc) << bytes;
        platform::LogCapture log;
        // The first access opens the store and thereby finds the damage.
        EXPECT_EQ(store().getIntegerForKey("gold", -1), -1);
        EXPECT_EQ(log.lineCount(), 1) << log.text();
    }
    // The first copy gets the plain name and later ones a number from 2 on, in the order in which
    // they were set aside.
    EXPECT_EQ(readPlain(dbPath + ".bad"), damage[0]);
    EXPECT_EQ(readPlain(dbPath + ".bad2"), damage[1]);
    EXPECT_EQ(readPlain(dbPath + ".bad3"), damage[2]);
}

// Another process holding the store for a few seconds (longer than a quick commit) is waited for:
// the values are read, nothing is set aside and nothing is reported.
TEST_F(UserDefaultTest, AStoreLockedForAWhileIsWaitedFor)
{
    store().setIntegerForKey("gold", 42);
    UserDefault::resetInstance();
    testsupport::StoreLock holder(dbPath);
    ASSERT_TRUE(holder.isLocked());
    std::thread releaseLater([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        holder.release();
    });
    platform::LogCapture log;
    int gold = store().getIntegerForKey("gold", -1);
    releaseLater.join();
    EXPECT_EQ(gold, 42);
    EXPECT_EQ(log.lineCount(), 0) << log.text();
    EXPECT_FALSE(fs::exists(dbPath + ".bad"));
}

// A store that stays locked past the wait, or cannot be opened at all, is no damage: the run keeps
// its settings in memory after one line, and the file is left for the next start.
TEST_F(UserDefaultTest, AStoreThatCannotBeOpenedIsLeftAloneAndTheRunUsesMemory)
{
    store().setIntegerForKey("gold", 42);
    UserDefault::resetInstance();
    UserDefault::setLockWait(std::chrono::milliseconds(100));
    {
        testsupport::StoreLock holder(dbPath);
        ASSERT_TRUE(holder.isLocked());
        platform::LogCapture log;
        EXPECT_EQ(store().getIntegerForKey("gold", -1), -1);
        store().setIntegerForKey("gold", 7);  // kept for this run only
        store().flush();
        EXPECT_EQ(store().getIntegerForKey("gold", -1), 7);
        EXPECT_EQ(log.lineCount(), 1) << log.text();
        EXPECT_NE(log.text().find(dbPath), std::string::npos) << log.text();
        UserDefault::resetInstance();
    }
    EXPECT_FALSE(fs::exists(dbPath + ".bad"));
    EXPECT_EQ(store().getIntegerForKey("gold", -1), 42);
    UserDefault::resetInstance();

    // A folder where the file should be cannot be opened by anyone, root included.
    fs::remove(dbPath);
    fs::create_directory(dbPath);
    std::ofstream(dbPath + "/inside.txt") << "mine";
    platform::LogCapture log;
    EXPECT_EQ(store().getIntegerForKey("gold", -1), -1);
    store().setIntegerForKey("gold", 9);
    EXPECT_EQ(store().getIntegerForKey("gold", -1), 9);
    EXPECT_EQ(log.lineCount(), 1) << log.text();
    UserDefault::resetInstance();
    EXPECT_TRUE(fs::is_directory(dbPath));
    EXPECT_EQ(readPlain(dbPath + "/inside.txt"), "mine");
    EXPECT_FALSE(fs::exists(dbPath + ".bad"));
}

namespace {

// A small store as the game keeps one: gold, props and switches, each a short text.
const std::map<std::string, std::string> kSmallStore = {
    {"key007", "MTIz"}, {"refreezenum", "QA=="}, {"rebombnum", "Qg=="},
    {"key001", "MA=="}, {"firstshowhelp", "1"},  {"vantrobelkeycheck", "1"},
};

void writeSmallStore()
{
    for (const auto& [key, value] : kSmallStore) UserDefault::getInstance().setStringForKey(key, value);
    UserDefault::getInstance().flush();
    UserDefault::resetInstance();
}

// Every value of the small store as the store reads it now ("-" for one that is missing).
std::map<std::string, std::string> readSmallStore()
{
    std::map<std::string, std::string> values;
    for (const auto& entry : kSmallStore)
        values[entry.first] = UserDefault::getInstance().getStringForKey(entry.first, "-");
    return values;
}

// Where the page of `object` (a table or an index) starts in the store's file.
std::size_t pageOffset(const std::string& path, const char* object)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    auto number = [db](const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr);
        const long long value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
        sqlite3_finalize(statement);
        return value;
    };
    const long long root = number(std::string("SELECT rootpage FROM sqlite_master WHERE name = '") + object + "'");
    const long long pageSize = number("PRAGMA page_size");
    sqlite3_close(db);
    EXPECT_GT(root, 0) << object;
    return static_cast<std::size_t>((root - 1) * pageSize);
}

// `bytes` with the first `from` after `offset` replaced by `to` of the same length.
std::string replacedAfter(std::string bytes, std::size_t offset, const std::string& from, const std::string& to)
{
    const std::size_t at = bytes.find(from, offset);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) bytes.replace(at, from.size(), to);
    return bytes;
}

}  // namespace

// Damage that SQLite can mend is mended: an index is rebuilt from its table (the gold read as
// missing before); a copy of the file as it was is kept, and one line says so. Damage it cannot
// see (a value changed inside its table, an empty file) is found by the checksum and set aside.
TEST_F(UserDefaultTest, DamageIsRepairedWhereSqliteCanAndOtherwiseSetAside)
{
    writeSmallStore();
    const std::string healthy = readPlain(dbPath);
    struct Case {
        const char* what;
        std::string content;
        bool repaired;
    };
    const std::size_t index = pageOffset(dbPath, "sqlite_autoindex_kv_1");
    const std::size_t table = pageOffset(dbPath, "kv");
    const Case cases[] = {
        {"the gold's key changed in the index", replacedAfter(healthy, index, "key007", "key00w"), true},
        {"the gold changed in its table", replacedAfter(healthy, table, "MTIz", "MTIy"), false},
        {"an empty file", "", false},
        {"the last byte cut off", healthy.substr(0, healthy.size() - 1), false},
        {"a byte cut out of the gold's page", healthy.substr(0, table + 4000) + healthy.substr(table + 4001), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserDefault::resetInstance();
        for (const char* aside : {".bad", ".bad2"}) fs::remove(dbPath + aside);
        std::ofstream(dbPath, std::ios::binary | std::ios::trunc) << c.content;
        platform::LogCapture log;
        const auto values = readSmallStore();
        if (c.repaired) {
            EXPECT_EQ(values, kSmallStore);
            EXPECT_NE(log.text().find("rebuilt"), std::string::npos) << log.text();
        } else if (values != kSmallStore) {
            EXPECT_EQ(store().getStringForKey("key007", "fresh"), "fresh");
        }
        EXPECT_EQ(log.lineCount(), values == kSmallStore && !c.repaired ? 0 : 1) << log.text();
        if (log.lineCount() == 1) {
            EXPECT_EQ(readPlain(dbPath + ".bad"), c.content);
        }
        EXPECT_FALSE(fs::exists(dbPath + ".bad2"));
    }
}

// A store written before the checksum existed keeps its values and gets its checksum.
TEST_F(UserDefaultTest, AStoreWithoutAChecksumKeepsItsValues)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(dbPath.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
                           "INSERT INTO kv VALUES ('key007', 'MTIz');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    platform::LogCapture log;
    EXPECT_EQ(store().getStringForKey("key007"), "MTIz");
    UserDefault::resetInstance();
    // From here on a changed value is found.
    const std::string changed = replacedAfter(readPlain(dbPath), pageOffset(dbPath, "kv"), "MTIz", "MTIy");
    std::ofstream(dbPath, std::ios::binary | std::ios::trunc) << changed;
    EXPECT_EQ(store().getStringForKey("key007", "fresh"), "fresh");
    EXPECT_EQ(log.lineCount(), 1) << log.text();
}

// Every single-bit flip of a small store (one bit of each byte) reads the same values, or is
// repaired, or is set aside with one line; never does a value change without a word.
TEST_F(UserDefaultTest, NoSingleBitFlipChangesAValueSilently)
{
    writeSmallStore();
    const std::string healthy = readPlain(dbPath);
    int same = 0, repaired = 0, setAside = 0;
    for (std::size_t offset = 0; offset < healthy.size(); ++offset) {
        std::string flipped = healthy;
        flipped[offset] = static_cast<char>(flipped[offset] ^ (1 << (offset % 8)));
        UserDefault::resetInstance();
        std::error_code ignored;
        for (const char* aside : {".bad", ".bad2", "-journal"}) fs::remove(dbPath + aside, ignored);
        std::ofstream(dbPath, std::ios::binary | std::ios::trunc) << flipped;
        platform::LogCapture log;
        const auto values = readSmallStore();
        const bool fresh = store().getStringForKey("key007", "fresh") == "fresh";
        if (log.lineCount() == 0 && values == kSmallStore) {
            ++same;
        } else if (log.lineCount() == 1 && values == kSmallStore) {
            ++repaired;
        } else if (log.lineCount() == 1 && fresh) {
            ++setAside;
        } else {
            ADD_FAILURE() << "bit " << offset % 8 << " of byte " << offset << ": " << log.lineCount() << " lines ("
                          << log.text() << "), gold " << values.at("key007");
        }
    }
    // The sweep reaches all three outcomes, so it is no sweep of a file that is never read.
    EXPECT_GT(same, 0);
    EXPECT_GT(repaired, 0);
    EXPECT_GT(setAside, 0);
}
