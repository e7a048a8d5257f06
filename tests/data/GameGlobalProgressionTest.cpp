// Unlock rules, medals, harvest and collection items of the player's progression.
#include "data/support/GameGlobalFixture.h"

using testsupport::GameGlobalFixture;

namespace {

// Sets up a state of progress, lets one GameGlobal act on it and reads the outcome through its
// getters. Where the start matters, the subject save is written before makeGlobal, because the
// object reads it while being built. Calls such as nextMap, setMedal and setHarvest act on the
// current theme and map, so these are chosen first. Theme and map numbers count from 1, while the
// tables behind them and the item numbers count from 0.
class GameGlobalProgressionTest : public GameGlobalFixture {};

}  // namespace

TEST_F(GameGlobalProgressionTest, NewPlayerHasOnlyTheFirstMapOpen)
{
    auto global = makeGlobal();
    EXPECT_EQ(global->getTotalSubject(), 4);
    EXPECT_EQ(global->getCurrentThemeLevelNums(), 20);
    EXPECT_TRUE(global->isPassLevel(1));
    EXPECT_FALSE(global->isPassLevel(2));
    EXPECT_TRUE(global->isPassTheme(1));
    EXPECT_FALSE(global->isPassTheme(2));
    // The answer is the number of the highest open map, and 0 means that the theme has none.
    EXPECT_EQ(global->getLastPassMapIdx(1), 1);
    EXPECT_EQ(global->getLastPassMapIdx(2), 0);
    // With 20 maps in a theme, five collection maps leave 1 to 15 as the normal ones and 16 to 20
    // to be unlocked separately.
    for (int theme = 1; theme <= 4; ++theme) EXPECT_EQ(global->getCollectionMaps(theme), 5);
    EXPECT_TRUE(global->isCurrentLevelPlayable());
}

TEST_F(GameGlobalProgressionTest, NextMapMovesThePlayerOn)
{
    struct Case {
        const char* what;
        int theme, highestOpen, level;
        int expectTheme, expectLevel, expectHighestOpen;
        bool nextThemeOpens;
    };
    // Three things decide the outcome: whether the won map is the highest open one, whether it is
    // map 15 or later, and whether a further theme exists. Winning map 3 with nine open leads to
    // map 4 and leaves nine open; winning map 15 of theme 1 leads to map 1 of theme 2.
    const Case cases[] = {
        {"first win opens map 2", 1, 1, 1, 1, 2, 2, false},
        {"win of the highest normal map", 1, 5, 5, 1, 6, 6, false},
        {"replay of an older map opens nothing", 1, 9, 3, 1, 4, 9, false},
        {"last normal map goes to the next theme", 1, 15, 15, 2, 1, 15, true},
        {"a won collection map also goes on", 2, 17, 17, 3, 1, 17, true},
        {"replay of a collection map below the highest", 1, 20, 17, 1, 18, 20, false},
        {"last theme's last normal map stays", 4, 15, 15, 4, 15, 15, false},
        {"last theme's last map stays", 4, 20, 20, 4, 20, 20, false},
    };
    for (const Case& c : cases) {
        std::vector<int> open(4, 0);
        // Earlier themes are opened up to their last normal map, so the case {2, 17, ...} starts
        // from 15, 17, 0, 0.
        for (int theme = 1; theme < c.theme; ++theme) open[theme - 1] = 15;
        open[c.theme - 1] = c.highestOpen;
        writeSubjectSave(subjectWith(open));
        auto global = makeGlobal();
        std::vector<int> themesSeen;
        global->setThemeChangedHandler([&themesSeen](int theme) { themesSeen.push_back(theme); });
        global->setCurrentTheme(c.theme);
        global->setCurrentLevel(c.level);
        // Choosing the theme above may already have called the handler. Clearing the list leaves
        // just the changes that nextMap makes.
        themesSeen.clear();

        global->nextMap();
        EXPECT_EQ(global->getCurrentTheme(), c.expectTheme) << c.what;
        EXPECT_EQ(global->getCurrentLevel(), c.expectLevel) << c.what;
        // This asks about the theme the map was won in, which may no longer be the current one
        // after nextMap.
        EXPECT_EQ(global->getLastPassMapIdx(c.theme), c.expectHighestOpen) << c.what;
        if (c.nextThemeOpens) {
            EXPECT_TRUE(global->isPassTheme(c.theme + 1)) << c.what;
            // isPassLevel looks at the current theme, so here it confirms that the player can
            // really start map 1 of the new theme.
            EXPECT_TRUE(global->isPassLevel(1)) << c.what;
            EXPECT_EQ(global->getLastPassMapIdx(c.theme + 1), 1) << c.what;
            EXPECT_EQ(themesSeen, std::vector<int>{c.theme + 1}) << c.what;
        } else {
            EXPECT_TRUE(themesSeen.empty()) << c.what;
        }
        // The enemy table follows the map the next-level button will start.
        EXPECT_TRUE(global->isEnemyTableLoaded()) << c.what;
    }
}

TEST_F(GameGlobalProgressionTest, WinningMap15LeavesTheCollectionMapsLocked)
{
    writeSubjectSave(subjectWith({15}));
    auto global = makeGlobal();
    global->setCurrentLevel(15);
    global->nextMap();
    // nextMap has moved the player to theme 2, and isPassLevel answers for the current theme, so
    // theme 1 must be chosen again before its collection maps are checked.
    global->setCurrentTheme(1);
    for (int map = 16; map <= 20; ++map) EXPECT_FALSE(global->isPassLevel(map)) << map;
}

TEST_F(GameGlobalProgressionTest, UnlockCollectionLevelOpensTheNextBoughtMap)
{
    struct Case {
        const char* what;
        int theme, highestOpen;
        bool opens;
        int expectHighestOpen;
        bool nextThemeOpens;
    };
    // Collection maps open one after another, and none before map 15 is open. Opening map 20 also
    // opens the next theme if there is one; in theme 4 it opens alone.
    const Case cases[] = {
        {"below the last normal map nothing opens", 1, 14, false, 14, false},
        {"after the last normal map opens map 16", 1, 15, true, 16, false},
        {"map 19 open opens map 20 and the next theme", 1, 19, true, 20, true},
        {"all open: nothing left", 1, 20, false, 20, false},
        {"in the last theme map 20 opens alone", 4, 19, true, 20, false},
    };
    for (const Case& c : cases) {
        std::vector<int> open(4, 0);
        open[c.theme - 1] = c.highestOpen;
        if (c.theme > 1) open[0] = 15;
        writeSubjectSave(subjectWith(open));
        auto global = makeGlobal();
        global->setCurrentTheme(c.theme);
        // The map asked for is the one right after the highest open map. With all 20 open this is
        // 21, which is refused.
        EXPECT_EQ(global->unlockCollectionLevel(c.highestOpen + 1), c.opens) << c.what;
        EXPECT_EQ(global->getLastPassMapIdx(c.theme), c.expectHighestOpen) << c.what;
        EXPECT_EQ(global->isPassLevel(c.expectHighestOpen), true) << c.what;
        // Theme 4 has no successor, so there is no entry to look at for it.
        if (c.theme < 4) {
            EXPECT_EQ(global->isPassTheme(c.theme + 1), c.nextThemeOpens) << c.what;
            EXPECT_EQ(global->getLastPassMapIdx(c.theme + 1), c.nextThemeOpens ? 1 : 0) << c.what;
        }
        // The saved table is checked as well as the object, because a theme opened in memory alone
        // would be locked again after a restart.
        global->saveSubjectTxt(true);
        ThemeTable saved = savedSubject();
        if (c.theme < 4) {
            EXPECT_EQ(saved[c.theme + 1][0], c.nextThemeOpens ? 1 : 0) << c.what;
        }
    }
}

TEST_F(GameGlobalProgressionTest, ItemCountChangesRunTheDeblockingCheck)
{
    struct Case {
        int highestOpen;
        int item;
        bool nextThemeOpens;
    };
    // The next theme opens when 19 maps are open and the item number is valid, at both ends of its
    // range. With 18 or 20 open nothing happens, and neither do the item numbers 20 and -1 start
    // the check.
    const Case cases[] = {{19, 0, true},  {19, 19, true},  {18, 0, false},
                          {20, 0, false}, {19, 20, false}, {19, -1, false}};
    for (const Case& c : cases) {
        writeSubjectSave(subjectWith({c.highestOpen}));
        auto global = makeGlobal();
        global->setCollectItemNums(c.item, 5);
        EXPECT_EQ(global->isPassTheme(2), c.nextThemeOpens) << c.highestOpen << " item " << c.item;
        EXPECT_EQ(global->getLastPassMapIdx(2), c.nextThemeOpens ? 1 : 0);
        // A valid item keeps its new count even where no theme opens; an invalid one reads as 0.
        EXPECT_EQ(global->getCollectItemNums(c.item), c.item >= 0 && c.item < 20 ? 5 : 0) << c.item;
    }
}

TEST_F(GameGlobalProgressionTest, ThemesArePassableWhenANormalMapIsOpen)
{
    ThemeTable table = subjectWith({0, 0, 0, 0});
    table[2][16] = 1;  // theme 2: only collection map 17 open
    table[3][4] = 2;   // theme 3: a value other than 1 is locked
    table[4][14] = 1;  // theme 4: map 15 open
    writeSubjectSave(table);
    auto global = makeGlobal();
    EXPECT_TRUE(global->isPassTheme(1)) << "theme 1 is always passable";
    // At start-up the collection maps are not known yet, so every map of a theme counts.
    EXPECT_TRUE(global->isPassTheme(2));
    EXPECT_FALSE(global->isPassTheme(3));
    EXPECT_TRUE(global->isPassTheme(4));
    EXPECT_FALSE(global->isPassTheme(0));
    EXPECT_FALSE(global->isPassTheme(5));

    // Filling the list again makes the collection maps stop counting. Theme 2 has just map 17 open
    // and closes, while theme 4 has map 15, the last normal one, and stays open.
    global->fillPassable();  // now with five collection maps per theme
    EXPECT_FALSE(global->isPassTheme(2));
    EXPECT_TRUE(global->isPassTheme(4));

    global->setCurrentTheme(3);
    // The stored 2 for map 5 is neither open for isPassLevel nor counted for the highest open map.
    EXPECT_FALSE(global->isPassLevel(5));
    EXPECT_EQ(global->getLastPassMapIdx(3), 0);
}

TEST_F(GameGlobalProgressionTest, MedalIsNeverLowered)
{
    struct Case {
        int stored, offered, expected;
    };
    const Case cases[] = {{3, 1, 3}, {0, 3, 3}, {2, 2, 2}, {1, 2, 2}, {3, 0, 3}};
    for (const Case& c : cases) {
        writeSubjectSave(subjectWith({20}));
        // A GameGlobal writes its medals when it is destroyed, so the grade of the previous case
        // would be loaded here and spoil a case that starts lower.
        std::filesystem::remove(writable / "medal.txt");
        auto global = makeGlobal();
        global->setCurrentLevel(7);
        global->setMedal(c.stored);
        // The better of the two grades stays: 3 then 1 keeps 3, and 1 then 2 gives 2.
        global->setMedal(c.offered);
        EXPECT_EQ(global->getMedalByMapIdx(7), c.expected) << c.stored << " then " << c.offered;
        // The neighbouring map must stay without a medal, which catches a grade stored one place
        // off.
        EXPECT_EQ(global->getMedalByMapIdx(6), 0);
    }
}

TEST_F(GameGlobalProgressionTest, HarvestAndMedalLookupsOutsideTheTableAnswerZero)
{
    auto global = makeGlobal();
    // setHarvest takes no map and marks the current one, which is map 1 for a new player.
    global->setHarvest();
    EXPECT_EQ(global->getHarvestByMapIdx(1), 1);
    for (int map : {0, -1, 21}) {
        EXPECT_EQ(global->getHarvestByMapIdx(map), 0) << map;
        EXPECT_EQ(global->getMedalByMapIdx(map), 0) << map;
    }
}

TEST_F(GameGlobalProgressionTest, CollectionItemsAndSlots)
{
    auto global = makeGlobal();
    EXPECT_EQ(global->getCollectItemCount(), 20);
    EXPECT_EQ(global->getCollectItemNums(-1), 0);
    EXPECT_EQ(global->getCollectItemNums(20), 0);
    // A number past the end is dropped; the list does not grow to make room for it.
    global->setCollectItemNums(20, 5);
    EXPECT_EQ(global->getCollectItemCount(), 20);
    global->setCollectItemNums(3, 4);
    EXPECT_EQ(global->getCollectItemNums(3), 4);

    struct Case {
        int theme, slot, item;
    };
    // The item is (theme - 1) * 5 + slot - 1, so theme 4 slot 5 gives 15 + 4 = 19. Slots outside 1
    // to 5 answer 0, the same number as theme 1 slot 1.
    const Case cases[] = {{1, 1, 0}, {1, 5, 4}, {2, 1, 5}, {4, 5, 19}, {3, 0, 0}, {3, 6, 0}};
    for (const Case& c : cases) {
        global->setCurrentTheme(c.theme);
        EXPECT_EQ(global->getCollectTypeByItemIdx(c.slot), c.item) << c.theme << "/" << c.slot;
    }
}

TEST_F(GameGlobalProgressionTest, ThemeAndLevelChangesStayInRange)
{
    auto global = makeGlobal();
    int calls = 0;
    global->setThemeChangedHandler([&calls](int) { ++calls; });
    // Themes outside 1 to 4 are ignored, not moved to the nearest valid one, and the handler is
    // not called for them.
    global->setCurrentTheme(0);
    global->setCurrentTheme(5);
    EXPECT_EQ(global->getCurrentTheme(), 1);
    EXPECT_EQ(calls, 0);
    global->setCurrentTheme(3);
    EXPECT_EQ(global->getCurrentTheme(), 3);
    EXPECT_EQ(calls, 1);
    // Map 21 is ignored too: were it clamped, the level would go to 20 and then to 1 by way of the
    // 0, so both calls are expected to change nothing.
    global->setCurrentLevel(21);
    global->setCurrentLevel(0);
    EXPECT_EQ(global->getCurrentLevel(), 1);
    global->setCurrentLevel(20);
    EXPECT_EQ(global->getCurrentLevel(), 20);
    global->resetCurrentLevel();
    EXPECT_EQ(global->getCurrentLevel(), 1);
    EXPECT_TRUE(global->isNormalMap(20));
    EXPECT_FALSE(global->isNormalMap(21));
}
