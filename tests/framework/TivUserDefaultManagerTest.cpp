// The scrambled store: stored form, typed reads with defaults, the gold rules and the cache.
#include "framework/support/StoreFixture.h"

#include "framework/TivUtility.h"

#include <sys/wait.h>
#include <unistd.h>
#include <climits>
#include <csignal>

using korvanel::TivUserDefaultManager;
using korvanel::TivUtility;

namespace {

// Tests reach the store from two sides: manager() goes through the typed, cached layer, while
// rawStore() and the two helpers here handle the stored text directly, so a wrong write cannot
// hide behind an equally wrong read. The helpers use kTestStoreKey and match the manager only
// while it runs with that key. Writing with storeScrambled leaves the cached gold as it was: a
// test has to call initWithKey or ask for a reload to see the new value.
class TivUserDefaultManagerTest : public testsupport::StoreFixture {
protected:
    // Puts `plain` into the platform store exactly as the manager would have written it.
    void storeScrambled(const std::string& name, const std::string& plain)
    {
        rawStore().setStringForKey(name, TivUtility::simpleEncrypt(plain, kTestStoreKey));
    }
    std::string storedPlain(const std::string& name)
    {
        return TivUtility::simpleDecrypt(rawStore().getStringForKey(name), kTestStoreKey);
    }
};

}  // namespace

TEST_F(TivUserDefaultManagerTest, ValuesAreStoredAsBase64OfTheScrambledDecimalText)
{
    manager().setIntegerForKey("count", -42);
    manager().setBoolForKey("flag", true);
    manager().setStringForKey("name", "gorvo");
    EXPECT_EQ(rawStore().getStringForKey("count"), TivUtility::simpleEncrypt("-42", kTestStoreKey));
    EXPECT_EQ(rawStore().getStringForKey("flag"), TivUtility::simpleEncrypt("1", kTestStoreKey));
    EXPECT_EQ(rawStore().getStringForKey("name"), TivUtility::simpleEncrypt("gorvo", kTestStoreKey));
    EXPECT_NE(rawStore().getStringForKey("name"), "gorvo");
}

TEST_F(TivUserDefaultManagerTest, FloatingPointValuesKeepSixSignificantDigits)
{
    // Six digits lose information in larger numbers: 1234567.0 is stored as 1.23457e+06 and comes
    // back as 1234570, three more than was set.
    manager().setFloatForKey("f", 3.14159265f);
    manager().setDoubleForKey("d", 1234567.0);
    EXPECT_EQ(storedPlain("f"), "3.14159");
    EXPECT_EQ(storedPlain("d"), "1.23457e+06");
    EXPECT_FLOAT_EQ(manager().getFloatForKey("f", 0), 3.14159f);
    EXPECT_DOUBLE_EQ(manager().getDoubleForKey("d", 0), 1234570.0);
}

TEST_F(TivUserDefaultManagerTest, TypedReadsFallBackToTheDefault)
{
    struct Case {
        const char* plain;     // nullptr: no value stored at all
        int asInteger;         // default 7
        bool asBool;           // default true
        double asDouble;       // default 9.5
        std::string asString;  // default "dflt"
    };
    // No row parses to 7 or 9.5, so a fallback cannot be mistaken for a parsed number. The empty
    // row shows that a stored empty string counts as absent, even for a string read. 99999999999
    // is above INT_MAX, so the integer read falls back to 7 while the double read succeeds. With a
    // default of true, only the row "0" proves that a bool was really read.
    const Case cases[] = {
        {nullptr, 7, true, 9.5, "dflt"},
        {"", 7, true, 9.5, "dflt"},
        {"abc", 7, true, 9.5, "abc"},
        {"1", 1, true, 1.0, "1"},
        {"0", 0, false, 0.0, "0"},
        {"-15", -15, true, -15.0, "-15"},
        {"12abc", 12, true, 12.0, "12abc"},  // formatted extraction reads the leading number
        {"  8", 8, true, 8.0, "  8"},
        {"2.5", 2, true, 2.5, "2.5"},
        {"99999999999", 7, true, 99999999999.0, "99999999999"},
    };
    for (const Case& c : cases) {
        // Keeps the rows independent of their order: a null row writes nothing and would otherwise
        // read the value of the row before it.
        rawStore().deleteValueForKey("value");
        if (c.plain) storeScrambled("value", c.plain);
        const std::string label = c.plain ? std::string("\"") + c.plain + "\"" : "absent";
        EXPECT_EQ(manager().getIntegerForKey("value", 7), c.asInteger) << label;
        EXPECT_EQ(manager().getDoubleForKey("value", 9.5), c.asDouble) << label;
        EXPECT_EQ(manager().getStringForKey("value", "dflt"), c.asString) << label;
        EXPECT_EQ(manager().getBoolForKey("value", true), c.asBool) << label;
    }
    // A value that is not Base64 at all decodes to nothing.
    rawStore().setStringForKey("value", "!!!");
    EXPECT_EQ(manager().getIntegerForKey("value", 7), 7);
}

TEST_F(TivUserDefaultManagerTest, ValuesRoundTripWithEveryStoreKey)
{
    for (int keyValue : {1, 2, 64, 113, 126, 127, 200, 255}) {
        // Until the three sets below have run, the store still holds the previous round's entries,
        // scrambled with another key, so nothing may be checked before them. 200 and 255 become
        // negative keys where char is signed.
        TivUserDefaultManager::initWithKey(static_cast<char>(keyValue));
        manager().setIntegerForKey("n", keyValue * -3);
        manager().setStringForKey("s", "key " + std::to_string(keyValue));
        manager().setCurrentGold(keyValue);
        TivUserDefaultManager::initWithKey(static_cast<char>(keyValue));  // a fresh cache
        EXPECT_EQ(manager().getIntegerForKey("n", 0), keyValue * -3) << keyValue;
        EXPECT_EQ(manager().getStringForKey("s", ""), "key " + std::to_string(keyValue)) << keyValue;
        EXPECT_EQ(manager().getCurrentGold(false), keyValue) << keyValue;
    }
}

TEST_F(TivUserDefaultManagerTest, GoldNeverGoesBelowZero)
{
    struct Case {
        int start;
        int request;
        int expected;
    };
    const Case cases[] = {{50, -5, 0}, {50, 0, 0}, {0, 30, 30}, {10, INT_MIN, 0}};
    for (const Case& c : cases) {
        manager().setCurrentGold(c.start);
        manager().setCurrentGold(c.request);
        // The cached value is checked before the stored one, because asking with true goes to the
        // store and could cover up a wrong cache.
        EXPECT_EQ(manager().getCurrentGold(false), c.expected) << c.start << " -> " << c.request;
        EXPECT_EQ(manager().getCurrentGold(true), c.expected) << "stored, " << c.start << " -> " << c.request;
    }
    manager().setCurrentGold(20);
    manager().addCurrentGold(-25);
    EXPECT_EQ(manager().getCurrentGold(true), 0);
    manager().setCurrentGold(10);
    manager().addCurrentGold(INT_MAX);  // no wrap round to a negative sum
    EXPECT_EQ(manager().getCurrentGold(true), INT_MAX);
}

TEST_F(TivUserDefaultManagerTest, StoredNegativeGoldReadsAsZero)
{
    storeScrambled("key007", "-50");
    // SetUp has already set up a manager on an empty store, so a new one is needed to take the -50
    // into its cache.
    TivUserDefaultManager::initWithKey(kTestStoreKey);
    EXPECT_EQ(manager().getCurrentGold(false), 0);
    manager().addCurrentGold(10);
    EXPECT_EQ(manager().getCurrentGold(false), 10) << "the reward is added to 0, not to -50";
    // The checks above cover the filling of the cache; this one covers the reload, which must
    // clamp as well: the cache holds 10, the store -7, and the answer is 0.
    storeScrambled("key007", "-7");
    EXPECT_EQ(manager().getCurrentGold(true), 0);
}

TEST_F(TivUserDefaultManagerTest, SettingTheCachedGoldWritesNothing)
{
    manager().setCurrentGold(40);
    storeScrambled("key007", "999");  // changed behind the cache's back
    // 40 equals the cached value, so nothing is written; a write here would leave 40 in the store
    // instead of 999.
    manager().setCurrentGold(40);
    EXPECT_EQ(storedPlain("key007"), "999");
    EXPECT_EQ(manager().getCurrentGold(false), 40);  // the cache is authoritative
    EXPECT_EQ(manager().getCurrentGold(true), 999);  // until asked to reload
}

TEST_F(TivUserDefaultManagerTest, CacheIsFilledFromTheStoreWhenCreated)
{
    storeScrambled("key001", "1");
    storeScrambled("key002", "0");
    storeScrambled("key007", "321");
    TivUserDefaultManager::initWithKey(kTestStoreKey);
    EXPECT_TRUE(manager().getSound(false));
    EXPECT_FALSE(manager().getBGSound(false));
    EXPECT_EQ(manager().getCurrentGold(false), 321);

    manager().setSound(false);
    manager().setBGSound(true);
    EXPECT_EQ(storedPlain("key001"), "0");
    EXPECT_EQ(storedPlain("key002"), "1");
}

// A child writes and is killed straight away: nothing may wait for a later flush.
TEST_F(TivUserDefaultManagerTest, EveryWriteReachesTheDiskAtOnce)
{
    platform::UserDefault::resetInstance();  // the child opens its own connection
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // SIGKILL lets no destructor, exit handler or late flush run in the child, and it keeps the
    // child from returning into the test runner and carrying on with the remaining tests.
    if (child == 0) {
        manager().setIntegerForKey("props", 6);
        manager().setCurrentGold(77);
        ::raise(SIGKILL);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // The child changed only its own copy of the manager's memory, so the parent needs a new
    // manager to fill its cache from the disk.
    TivUserDefaultManager::initWithKey(kTestStoreKey);
    EXPECT_EQ(manager().getIntegerForKey("props", 0), 6);
    EXPECT_EQ(manager().getCurrentGold(false), 77);
}
