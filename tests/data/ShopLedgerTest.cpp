// The shops' acts as transactions: a purchase is one commit of gold and prop, a sale commits gold
// and its record first and the item file after, a store that refuses the commit changes nothing,
// and a sale whose item file was not written is finished at the next start, exactly once.
#include "data/support/GameGlobalFixture.h"

#include "data/PropInventory.h"
#include "data/ShopLedger.h"
#include "framework/TivUserDefaultManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/files/DurableWrites.h"
#include "platform/store/UserDefault.h"
#include "platform/support/StoreLock.h"

#include <filesystem>

using testsupport::GameGlobalFixture;

namespace {

using Outcome = ShopLedger::Outcome;

class ShopLedgerTest : public GameGlobalFixture {
protected:
    static constexpr char kTestStoreKey = 42;

    void SetUp() override
    {
        GameGlobalFixture::SetUp();
        openStore();
        platform::setDurableWriteListener([this](platform::DurableWrite kind) {
            if (kind == platform::DurableWrite::Saved) ++durableWrites;
        });
    }
    void TearDown() override
    {
        platform::setDurableWriteListener({});
        closeStore();
        platform::UserDefault::setLockWait(std::chrono::seconds(10));
        GameGlobalFixture::TearDown();
    }

    static void openStore()
    {
        platform::UserDefault::resetInstance();
        korvanel::TivUserDefaultManager::initWithKey(kTestStoreKey);
    }
    static void closeStore()
    {
        PropInventory::purgeSharedInventory();
        korvanel::TivUserDefaultManager::purgeSharedManager();
        platform::AutoreleasePool::shared().drain();
        platform::UserDefault::resetInstance();
    }
    // What a new start of the game reads: the store opened again, the saves read again, and a
    // sale the item file does not hold yet finished.
    std::unique_ptr<GameGlobal> restart()
    {
        closeStore();
        openStore();
        auto global = makeGlobal();
        ShopLedger::finishInterruptedSale(*global);
        return global;
    }

    static int gold() { return korvanel::TivUserDefaultManager::sharedTivUserDefaultManager()->getCurrentGold(false); }
    static void setGold(int value)
    {
        korvanel::TivUserDefaultManager::sharedTivUserDefaultManager()->setCurrentGold(value);
    }
    static PropInventory& props() { return *PropInventory::sharedPropInventory(); }

    int durableWrites = 0;
};

}  // namespace

TEST_F(ShopLedgerTest, APurchaseCommitsGoldAndPropInOneWrite)
{
    setGold(30);
    props().saveNumber(PropKind::FREEZE, 2);
    durableWrites = 0;
    EXPECT_EQ(ShopLedger::buyProp(PropKind::FREEZE, 25), Outcome::DONE);
    EXPECT_EQ(durableWrites, 1);
    EXPECT_EQ(gold(), 5);
    EXPECT_EQ(props().getNumber(PropKind::FREEZE), 3);

    EXPECT_EQ(ShopLedger::buyProp(PropKind::FREEZE, 25), Outcome::TOO_LITTLE_GOLD);
    EXPECT_EQ(durableWrites, 1);

    restart();
    EXPECT_EQ(gold(), 5);
    EXPECT_EQ(props().getNumber(PropKind::FREEZE), 3);
}

TEST_F(ShopLedgerTest, AStoreThatRefusesTheCommitKeepsGoldPropsAndItemsAsTheyWere)
{
    auto global = makeGlobal();
    global->setCollectItemNums(4, 2);
    ASSERT_TRUE(global->saveCollectItemNums(true));
    setGold(100);
    props().saveNumber(PropKind::BOMB, 1);
    platform::UserDefault::setLockWait(std::chrono::milliseconds(0));
    // Opened again with no wait for a lock; the counts are held in memory, as in a running game.
    openStore();
    ASSERT_EQ(props().getNumber(PropKind::BOMB), 1);
    {
        testsupport::StoreLock lock(writable / "userdefault.sqlite");
        ASSERT_TRUE(lock.isLocked());
        platform::LogCapture log;
        EXPECT_EQ(ShopLedger::buyProp(PropKind::BOMB, 60), Outcome::NOT_SAVED);
        EXPECT_EQ(gold(), 100);
        EXPECT_EQ(props().getNumber(PropKind::BOMB), 1);
        EXPECT_EQ(ShopLedger::sellItem(*global, 4, 1), Outcome::NOT_SAVED);
        EXPECT_EQ(gold(), 100);
        EXPECT_EQ(global->getCollectItemNums(4), 2);
        EXPECT_GE(log.lineCount(), 1);
    }
    global = restart();
    EXPECT_EQ(gold(), 100);
    EXPECT_EQ(props().getNumber(PropKind::BOMB), 1);
    EXPECT_EQ(global->getCollectItemNums(4), 2);
}

TEST_F(ShopLedgerTest, ASaleLowersTheItemFileAndPaysInTheStore)
{
    auto global = makeGlobal();
    global->setCollectItemNums(7, 3);
    setGold(4);
    EXPECT_EQ(ShopLedger::sellItem(*global, 7, 2), Outcome::DONE);
    EXPECT_EQ(ShopLedger::sellItem(*global, 7, 2), Outcome::DONE);
    EXPECT_EQ(global->getCollectItemNums(7), 1);
    EXPECT_EQ(gold(), 8);
    EXPECT_EQ(ShopLedger::sellItem(*global, 8, 2), Outcome::NO_ITEM_LEFT);
    EXPECT_EQ(gold(), 8);

    // Read back from the files alone, with nothing written at exit.
    closeStore();
    openStore();
    GameGlobal fromFiles(kTestSaveKey);
    EXPECT_EQ(fromFiles.getCollectItemNums(7), 1);
    EXPECT_EQ(fromFiles.getItemSaleSerial(), 2);
    EXPECT_EQ(gold(), 8);
}

// The item file cannot be written (a folder stands in its place): the sale stands, held by its
// record in the store, and the next start gives the file the recorded counts. A later save of
// the items (an item picked up in battle) holds the sale too, and is never undone by its record.
TEST_F(ShopLedgerTest, ASaleWhoseItemFileWasNotWrittenIsFinishedOnceAtTheNextStart)
{
    const std::string itemFile = writable / "collectitem.txt";
    struct Case {
        const char* what;
        bool pickUpAfterwards;
        int countAtTheEnd;
    };
    const Case cases[] = {{"finished at the next start", false, 1}, {"a later save holds it", true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(itemFile);
        std::filesystem::remove(writable / "userdefault.sqlite");
        openStore();
        auto global = makeGlobal();
        global->setCollectItemNums(0, 2);
        ASSERT_TRUE(global->saveCollectItemNums(true));
        setGold(0);

        std::filesystem::remove(itemFile);
        std::filesystem::create_directory(itemFile);
        {
            platform::LogCapture log;
            EXPECT_EQ(ShopLedger::sellItem(*global, 0, 3), Outcome::DONE);
        }
        std::filesystem::remove(itemFile);
        if (c.pickUpAfterwards) {
            global->setCollectItemNums(0, global->getCollectItemNums(0) + 1);
            ASSERT_TRUE(global->saveCollectItemNums(true));
        }
        global.reset();  // writes the saves once more, as at exit
        if (!c.pickUpAfterwards) {
            // Put back the file of before the sale, as a kill right after the store's commit leaves it.
            std::vector<int> counts(20, 0);
            counts[0] = 2;
            testsupport::writeFile(itemFile, korvanel::TivUtility::simpleEncrypt255(
                                                 DataFileParser::formatItemCounts(counts), kTestSaveKey));
        }
        platform::LogCapture log;
        global = restart();
        EXPECT_EQ(gold(), 3);
        EXPECT_EQ(global->getCollectItemNums(0), c.countAtTheEnd);
        EXPECT_EQ(log.lineCount(), c.pickUpAfterwards ? 0 : 1) << log.text();
        global.reset();
        global = restart();
        EXPECT_EQ(global->getCollectItemNums(0), c.countAtTheEnd) << "finished only once";
        global.reset();
        closeStore();
    }
}
