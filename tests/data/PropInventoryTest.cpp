// Prop counts in the scrambled store and the one-time move of the older plain layout.
#include "framework/support/StoreFixture.h"

#include "data/PropInventory.h"

namespace {

// Looks at one store from two sides: rawStore() shows the plain keys of the older layout, and
// manager() the scrambled keys now in use. PropInventory::init moves counts and gold from the
// first to the second, and a flag in the raw store marks the move as done. The shared inventory is
// purged before the store fixture is torn down, so that no test inherits it.
class PropInventoryTest : public testsupport::StoreFixture {
protected:
    void TearDown() override
    {
        PropInventory::purgeSharedInventory();
        StoreFixture::TearDown();
    }
    static PropInventory& props() { return *PropInventory::sharedPropInventory(); }
    static std::vector<int> counts()
    {
        // Expected vectors follow this order: freeze, tornado, bomb, attack speed, blood.
        return {props().getFreezeNumber(), props().getTornadoNumber(), props().getBombNumber(),
                props().getAttackSpeedNumber(), props().getBloodNumber()};
    }
};

}  // namespace

TEST_F(PropInventoryTest, FirstStartOnACleanStoreGivesOneOfEachProp)
{
    PropInventory::init();
    EXPECT_EQ(counts(), (std::vector<int>{1, 1, 1, 1, 1}));
    EXPECT_EQ(manager().getCurrentGold(false), 0);
    EXPECT_TRUE(rawStore().getBoolForKey("vantrobelkeycheck", false));
    EXPECT_EQ(manager().getIntegerForKey("refreezenum", -1), 1);  // scrambled, not plain
    // The fallback of -1 can't be mistaken for a stored count, so it proves that the plain key is
    // absent.
    EXPECT_EQ(rawStore().getIntegerForKey("refreezenum", -1), -1);
}

TEST_F(PropInventoryTest, OlderLayoutMovesOnceIntoTheScrambledKeys)
{
    rawStore().setIntegerForKey("freezenum", 7);
    rawStore().setIntegerForKey("tornadonum", 0);
    rawStore().setIntegerForKey("bloodnum", 3);
    rawStore().setIntegerForKey("currentGoldSO3", 120);
    manager().setCurrentGold(30);
    PropInventory::init();
    // A stored 0 stays 0, while bomb and attack speed, which had no older key, get the 1 of a
    // first start.
    EXPECT_EQ(counts(), (std::vector<int>{7, 0, 1, 1, 3}));
    // The older gold is added to what is already there: 30 + 120 = 150.
    EXPECT_EQ(manager().getCurrentGold(false), 150);

    props().saveFreezeNumber(2);
    // Moving again would put freeze back to 7 and raise the gold to 270.
    PropInventory::init();  // a second start changes nothing
    EXPECT_EQ(counts(), (std::vector<int>{2, 0, 1, 1, 3}));
    EXPECT_EQ(manager().getCurrentGold(false), 150);
    // The older keys stay as they were.
    EXPECT_EQ(rawStore().getIntegerForKey("freezenum", 0), 7);
}

TEST_F(PropInventoryTest, AlreadyMigratedStoreWithoutPropsReadsZero)
{
    // With the flag already set, init neither moves the older gold nor hands out the starting
    // props.
    rawStore().setBoolForKey("vantrobelkeycheck", true);
    rawStore().setIntegerForKey("currentGoldSO3", 500);
    PropInventory::init();
    EXPECT_EQ(counts(), (std::vector<int>{0, 0, 0, 0, 0}));
    EXPECT_EQ(manager().getCurrentGold(false), 0);
}

TEST_F(PropInventoryTest, CountsAreStoredUnchanged)
{
    props().saveFreezeNumber(4);
    props().saveToradoNumber(5);
    props().saveBombNumber(0);
    props().saveAttackSpeedNumber(12);
    props().saveBloodNumber(99);
    EXPECT_EQ(counts(), (std::vector<int>{4, 5, 0, 12, 99}));
}

TEST_F(PropInventoryTest, CountsAreNeverNegative)
{
    rawStore().setIntegerForKey("freezenum", -3);  // the older layout
    PropInventory::init();
    EXPECT_EQ(props().getFreezeNumber(), 0);
    EXPECT_EQ(manager().getIntegerForKey("refreezenum", -1), 0);

    manager().setIntegerForKey("rebombnum", -8);  // edited in the store, and read at the next start
    PropInventory::purgeSharedInventory();
    EXPECT_EQ(props().getBombNumber(), 0);
    props().saveBloodNumber(-1);
    EXPECT_EQ(manager().getIntegerForKey("rebloodnum", -1), 0);
}

// The counts are read from the store once and then held: a read costs no store access, a save is
// on disk at once, and another store (another data folder) is read afresh.
TEST_F(PropInventoryTest, CountsAreHeldInMemoryAndWrittenThrough)
{
    props().saveBombNumber(3);
    EXPECT_EQ(props().getTornadoNumber(), 0);
    manager().setIntegerForKey("rebombnum", 9);  // behind the inventory's back
    manager().setIntegerForKey("retornadonum", 9);
    EXPECT_EQ(counts(), (std::vector<int>{0, 0, 3, 0, 0}));

    props().saveFreezeNumber(5);
    rawStore().flush();
    platform::UserDefault::resetInstance();  // the store read again from its file
    EXPECT_EQ(manager().getIntegerForKey("refreezenum", -1), 5);
    EXPECT_EQ(counts(), (std::vector<int>{5, 9, 9, 0, 0}));

    testsupport::TempFolder other;
    platform::FileUtils::getInstance().setWritablePath(other.path());
    platform::UserDefault::resetInstance();
    EXPECT_EQ(counts(), (std::vector<int>{0, 0, 0, 0, 0}));
}
