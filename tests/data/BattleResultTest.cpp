// Recording a battle's result: what a win and a loss leave in the progression, on disk and in
// the gold, for the level that was played.
#include "data/support/GameGlobalFixture.h"

#include "data/BattleResult.h"
#include "framework/TivUserDefaultManager.h"
#include "platform/base/AutoreleasePool.h"
#include "platform/store/UserDefault.h"

using testsupport::GameGlobalFixture;

namespace {

class BattleResultTest : public GameGlobalFixture {
protected:
    static constexpr char kTestStoreKey = 42;

    // The old UserDefault instance is dropped before the manager is set up, so that the manager
    // starts from a store opened under this test's folders.
    void SetUp() override
    {
        GameGlobalFixture::SetUp();
        platform::UserDefault::resetInstance();
        korvanel::TivUserDefaultManager::initWithKey(kTestStoreKey);
    }
    // This undoes the set-up in reverse: the manager goes first, then objects waiting in the
    // autorelease pool, then the store, and last the base fixture's set-up.
    void TearDown() override
    {
        korvanel::TivUserDefaultManager::purgeSharedManager();
        platform::AutoreleasePool::shared().drain();
        platform::UserDefault::resetInstance();
        GameGlobalFixture::TearDown();
    }
    static korvanel::TivUserDefaultManager& store()
    {
        return *korvanel::TivUserDefaultManager::sharedTivUserDefaultManager();
    }
};

TEST_F(BattleResultTest, AWinPaysFiveGoldForEachMarkAndALossNothing)
{
    struct Case {
        bool cropUntouched, obstaclesCleared;
        int gold;
    };
    // All four combinations of the two marks are tried, which shows that the marks add up: 5 + 5 =
    // 10. The same marks on a loss must give neither gold nor a medal.
    for (const Case c : {Case{false, false, 0}, Case{true, false, 5}, Case{false, true, 5}, Case{true, true, 10}}) {
        EXPECT_EQ(BattleResult::won(1, c.cropUntouched, c.obstaclesCleared, false).gold, c.gold)
            << c.cropUntouched << c.obstaclesCleared;
        EXPECT_EQ(BattleResult::lost(c.cropUntouched, c.obstaclesCleared, false).gold, 0);
        EXPECT_EQ(BattleResult::lost(c.cropUntouched, c.obstaclesCleared, false).medal, 0);
    }
}

TEST_F(BattleResultTest, TheResultIsRecordedForTheLevelPlayedSavedAndPaid)
{
    struct Case {
        const char* what;
        BattleResult result;
        // levelAfter is the current level once the result is recorded: a win on map 2 moves on to
        // 3, a loss stays on 2.
        int medal, harvest, levelAfter;
        bool nextMapOpen;
        int gold;
    };
    // The harvest is kept apart from winning: the copper win has none, while the loss after the
    // harvest records it without a medal, gold or an open next map.
    const Case cases[] = {
        {"a silver win with both marks and the harvest", BattleResult::won(2, true, true, true), 2, 1, 3, true, 10},
        {"a copper win without marks", BattleResult::won(1, false, false, false), 1, 0, 3, true, 0},
        {"a loss after the harvest keeps it", BattleResult::lost(false, true, true), 0, 1, 2, false, 0},
        {"a loss without it changes nothing", BattleResult::lost(false, false, false), 0, 0, 2, false, 0},
    };
    for (const Case& c : cases) {
        writeSubjectSave(subjectWith({2}));
        // The medal and harvest files of the case before are removed, so that a 0 expected later
        // cannot be met or spoilt by old saves.
        std::filesystem::remove(writable / "medal.txt");
        std::filesystem::remove(writable / "harvest.txt");
        // Starting from 7 and not 0 shows that the reward is added to the purse and does not
        // replace it: the silver win must end at 17.
        store().setCurrentGold(7);
        {
            // The inner block destroys this data object before the next one is made, so the checks
            // after it see only what reached the disk.
            auto global = makeGlobal();
            global->setCurrentTheme(1);
            global->setCurrentLevel(2);
            recordBattleResult(*global, c.result);
            // The level has moved on by now, yet the medal and harvest must be filed under map 2.
            // The checks for maps 2 and 3 below tell the two apart.
            EXPECT_EQ(global->getCurrentLevel(), c.levelAfter) << c.what;
            EXPECT_EQ(store().getCurrentGold(false), 7 + c.gold) << c.what;
            EXPECT_EQ(store().getCurrentGold(true), 7 + c.gold) << c.what << ": stored";
        }
        // What a new start reads back from the saves.
        auto again = makeGlobal();
        again->setCurrentTheme(1);
        EXPECT_EQ(again->getMedalByMapIdx(2), c.medal) << c.what;
        EXPECT_EQ(again->getHarvestByMapIdx(2), c.harvest) << c.what;
        EXPECT_EQ(again->getHarvestByMapIdx(3), 0) << c.what << ": not on the next map";
        EXPECT_EQ(again->isPassLevel(3), c.nextMapOpen) << c.what;
        // The saved table counts maps from 0, so index 2 is map 3, the one a win on map 2 opens.
        EXPECT_EQ(savedSubject()[1][2], c.nextMapOpen ? 1 : 0) << c.what;
    }
}

}  // namespace
