// The four progression files: round trip, scrambled form, damaged copies set aside, the older
// four-theme tables extended, and saves that survive a killed process.
#include "data/support/GameGlobalFixture.h"

#include "data/DataFileReader.h"
#include "data/SaveChecksum.h"
#include "platform/base/Log.h"

#include "support/KilledWriter.h"

#include <climits>
#include <random>

using testsupport::GameGlobalFixture;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// Drives the real save and load path of GameGlobal on files in a writable folder. A typical test
// lets one GameGlobal play and save, lets it be destroyed, changes a file on disk, then builds a
// second GameGlobal and reads its getters. The order matters because destroying a GameGlobal
// writes its saves once more, so a file changed while one is alive could be overwritten. A
// LogCapture opened just before the load counts the warnings: no line means the file was accepted,
// one line means one file was refused. The folder is the only state that passes from one
// GameGlobal to the next.
class GameGlobalSaveFilesTest : public GameGlobalFixture {
protected:
    // A player who has won a few maps, earned medals and harvest, and holds items.
    void playSomeMaps(GameGlobal& global)
    {
        // The setters act on the current map, so nextMap() has to come last in each pass. The
        // medals come out as 1 % 3 + 1 = 2 for map 1, 3 for map 2 and 1 for map 3, three different
        // grades, so a mix-up between maps shows.
        for (int map = 1; map <= 3; ++map) {
            global.setMedal(map % 3 + 1);
            global.setHarvest();
            global.nextMap();
        }
        // Item indexes start at 0, so 19 is the last of the 20 items and covers the end of the
        // list.
        global.setCollectItemNums(2, 6);
        global.setCollectItemNums(19, 1);
    }

    // Tests that damage or compare each save in turn loop over these names; a save left out here
    // is not covered by them.
    static constexpr const char* kFiles[] = {"subject.txt", "collectitem.txt", "harvest.txt", "medal.txt"};
};

}  // namespace

TEST_F(GameGlobalSaveFilesTest, ProgressSurvivesARestart)
{
    {
        // The inner scope destroys this object before the next one loads, so the second reads
        // finished files.
        auto global = makeGlobal();
        playSomeMaps(*global);
    }  // written once more on the way out
    auto global = makeGlobal();
    // Three maps were won, which opens the fourth but not the fifth.
    EXPECT_EQ(global->getLastPassMapIdx(1), 4);
    EXPECT_TRUE(global->isPassLevel(4));
    EXPECT_FALSE(global->isPassLevel(5));
    EXPECT_EQ(global->getMedalByMapIdx(1), 2);
    EXPECT_EQ(global->getMedalByMapIdx(2), 3);
    EXPECT_EQ(global->getMedalByMapIdx(3), 1);
    EXPECT_EQ(global->getHarvestByMapIdx(3), 1);
    // Map 4 is open but was not played, so its harvest flag is still 0.
    EXPECT_EQ(global->getHarvestByMapIdx(4), 0);
    EXPECT_EQ(global->getCollectItemNums(2), 6);
    EXPECT_EQ(global->getCollectItemNums(19), 1);
}

TEST_F(GameGlobalSaveFilesTest, SubjectAndItemsAreScrambledHarvestAndMedalPlain)
{
    // Nothing was played, so what is saved is the default: four themes of 20 maps with only the
    // first map open.
    auto global = makeGlobal();
    global->saveAllData();
    const std::string subject = readFile(writable / "subject.txt");
    // The check line is added to the plain text first and the whole is scrambled afterwards, so a
    // reader has to unscramble before it can verify. Comparing the full text pins the row format,
    // the check line and the key together.
    EXPECT_EQ(subject, korvanel::TivUtility::simpleEncrypt255(
                           savechecksum::withCheckLine("4\n20 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
                                                       "20 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
                                                       "20 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
                                                       "20 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"),
                           kTestSaveKey));
    // The scrambled form is a single line, although the text inside it has several.
    EXPECT_EQ(subject.find('\n'), std::string::npos);
    EXPECT_EQ(readFile(writable / "collectitem.txt"),
              korvanel::TivUtility::simpleEncrypt255(
                  savechecksum::withCheckLine("20\n0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"), kTestSaveKey));
    // Plain, and already extended from the four themes of the default to eight.
    const std::string medal = readFile(writable / "medal.txt");
    EXPECT_EQ(medal.substr(0, 2), "8\n");
    // The line breaks on both sides make the search match a whole row: a theme of ten maps, all 0,
    // which the four 20-map themes cannot supply.
    EXPECT_NE(medal.find("\n10 0 0 0 0 0 0 0 0 0 0\n"), std::string::npos);
}

TEST_F(GameGlobalSaveFilesTest, FourThemeHarvestAndMedalTablesGrowToEight)
{
    ThemeTable table;
    // Only theme 1 is filled with 1, so reading map 20 as 1 below shows that the old values were
    // kept and not replaced by the zeros of a default.
    for (int theme = 1; theme <= 4; ++theme) table[theme] = std::vector<int>(20, theme == 1 ? 1 : 0);
    // The tables are written without a check line, in the form of an older save.
    writeFile(writable / "harvest.txt", DataFileParser::formatThemeTable(table));
    writeFile(writable / "medal.txt", DataFileParser::formatThemeTable(table));
    platform::LogCapture log;
    auto global = makeGlobal();
    // Growing a four-theme table is an ordinary load, not damage, so nothing may be logged.
    EXPECT_EQ(log.lineCount(), 0) << log.text();
    EXPECT_EQ(global->getHarvestByMapIdx(20), 1);
    EXPECT_EQ(global->getMedalByMapIdx(20), 1);
    // Saved explicitly because the object is still alive and the files are read before it is
    // destroyed.
    ASSERT_TRUE(global->saveHarvest());
    ASSERT_TRUE(global->saveMedal());
    for (const char* name : {"harvest.txt", "medal.txt"}) {
        ThemeTable saved;
        std::string error;
        // The parser gets the file as it stands, with its check line still at the end, and has to
        // accept it.
        ASSERT_TRUE(DataFileParser::parseThemeTable(readFile(writable / name), saved, error)) << error;
        ASSERT_EQ(saved.size(), 8u) << name;
        for (int theme = 1; theme <= 4; ++theme) EXPECT_EQ(saved[theme].size(), 20u) << name << " " << theme;
        // The added themes have ten maps each, not 20, and start at 0.
        for (int theme = 5; theme <= 8; ++theme) EXPECT_EQ(saved[theme], std::vector<int>(10, 0)) << theme;
    }
}

TEST_F(GameGlobalSaveFilesTest, ShortMedalTableCannotBeWrittenPastItsEnd)
{
    // Each row holds three entries, while map 20 needs the entry at index 19. The medal can be
    // read back only if the table in memory has its full length, whatever the file held.
    ThemeTable shortTable;
    for (int theme = 1; theme <= 4; ++theme) shortTable[theme] = std::vector<int>(3, 0);
    writeFile(writable / "medal.txt", DataFileParser::formatThemeTable(shortTable));
    writeSubjectSave(subjectWith({20}));
    auto global = makeGlobal();
    global->setCurrentLevel(20);
    global->setMedal(3);
    EXPECT_EQ(global->getMedalByMapIdx(20), 3);
}

// Each save file damaged in turn: that file alone restarts from its default, the damaged copy is
// kept beside it, and one line names it.
TEST_F(GameGlobalSaveFilesTest, DamagedSaveFallsBackToItsDefaultAlone)
{
    // The damage is a plain function pointer, which works because none of the lambdas captures
    // anything; a lambda with a capture would not convert.
    struct Damage {
        const char* what;
        std::string (*apply)(const std::string& good);
    };
    // Six kinds of damage on four files make 24 rounds. Each kind is applied to scrambled and
    // plain files alike, so a kind aimed at one form also has to be refused in the other.
    const Damage damages[] = {
        {"garbage", [](const std::string&) { return std::string("\x01\x02 not a save \xff"); }},
        {"truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"plain text cut short", [](const std::string&) { return std::string("4\n20 1 1 1 0\n"); }},
        // Still well formed, but no longer what its check line says.
        {"one bit flipped in the middle",
         [](const std::string& good) {
             std::string flipped = good;
             // XOR with 1 changes the lowest bit and keeps the length; a '0' there would become
             // '1', which still parses as a number. Only the check line can tell.
             flipped[good.size() / 2] ^= 1;
             return flipped;
         }},
        // Unscrambling would stop there and read only the part before it.
        {"a character outside Base64 in the middle",
         [](const std::string& good) {
             std::string changed = good;
             changed[good.size() / 2] = '*';
             return changed;
         }},
    };
    for (const char* damagedName : kFiles) {
        for (const Damage& damage : damages) {
            const std::string label = std::string(damagedName) + ", " + damage.what;
            // The folder is emptied for each round. A .bad copy left from the round before would
            // make the next one take a numbered name, and the other three files have to be intact.
            std::filesystem::remove_all(writable.path());
            std::filesystem::create_directories(writable.path());
            {
                // This object has to be gone before the file is damaged, or its last save would
                // replace the damage with a good copy.
                auto global = makeGlobal();
                playSomeMaps(*global);
                global->saveAllData();
            }
            const std::string damaged = damage.apply(readFile(writable / damagedName));
            writeFile(writable / damagedName, damaged);

            // Opened after the set-up, so the count covers this one load only.
            platform::LogCapture log;
            auto global = makeGlobal();
            EXPECT_EQ(log.lineCount(), 1) << label << ": " << log.text();
            EXPECT_NE(log.text().find(writable / damagedName), std::string::npos) << log.text();
            // The copy kept aside has to match the damaged bytes exactly, with nothing repaired or
            // cut.
            EXPECT_EQ(readFile(writable / (std::string(damagedName) + ".bad")), damaged) << label;

            const bool subjectDamaged = std::string(damagedName) == "subject.txt";
            // Each getter expects the default only when its own file was damaged: 1 instead of 4
            // for the last open map, 0 instead of 6 for the item. The other files must still give
            // the played values.
            EXPECT_EQ(global->getLastPassMapIdx(1), subjectDamaged ? 1 : 4) << label;
            EXPECT_EQ(global->getCollectItemNums(2), std::string(damagedName) == "collectitem.txt" ? 0 : 6) << label;
            EXPECT_EQ(global->getHarvestByMapIdx(1), std::string(damagedName) == "harvest.txt" ? 0 : 1) << label;
            EXPECT_EQ(global->getMedalByMapIdx(2), std::string(damagedName) == "medal.txt" ? 0 : 3) << label;
            // A damaged save costs progress but must not stop the game from being played.
            EXPECT_TRUE(global->isCurrentLevelPlayable()) << label;
        }
    }
}

// A save that parses but does not have its default's shape (four themes of 20 maps, 20 items)
// or holds values the game never writes is damaged too: it is set aside, that file alone starts
// from its default, and one line says what was wrong.
TEST_F(GameGlobalSaveFilesTest, SaveOfTheWrongShapeIsDamage)
{
    // No check line is added. Such a text is read as an older save, so these cases get past the
    // checksum and are refused for their shape or values.
    auto scrambled = [](const std::string& plain) {
        return korvanel::TivUtility::simpleEncrypt255(plain, kTestSaveKey);
    };
    // The list position gives the theme, counted from 1: {20, 0, 20, 20} makes theme 2 the one
    // with no maps.
    auto themeTable = [](std::vector<int> mapsPerTheme, int value) {
        ThemeTable table;
        for (std::size_t theme = 0; theme < mapsPerTheme.size(); ++theme)
            table[static_cast<int>(theme) + 1] = std::vector<int>(static_cast<std::size_t>(mapsPerTheme[theme]), value);
        return DataFileParser::formatThemeTable(table);
    };
    // One odd value in a table of zeros. Maps count from 1 and the vector from 0, so theme 2, map
    // 3 lands at index 2 of the second row; the map must lie within its theme.
    auto withValue = [](std::vector<int> mapsPerTheme, int theme, int map, int value) {
        ThemeTable table;
        for (std::size_t t = 0; t < mapsPerTheme.size(); ++t)
            table[static_cast<int>(t) + 1] = std::vector<int>(static_cast<std::size_t>(mapsPerTheme[t]), 0);
        table[theme][static_cast<std::size_t>(map - 1)] = value;
        return DataFileParser::formatThemeTable(table);
    };
    // The full shape of harvest and medal tables, so in the cases that use it only the single
    // value is wrong.
    const std::vector<int> eight = {20, 20, 20, 20, 10, 10, 10, 10};
    // The reason is a fragment that must occur in the log line, so the test checks that the file
    // was refused for the intended cause and not for another.
    struct Case {
        const char* what;
        const char* file;
        std::string content;
        const char* reason;
    };
    const Case cases[] = {
        {"one theme", "subject.txt", scrambled(themeTable({20}, 1)), "expected 4 themes, found 1"},
        {"a 25-map theme", "subject.txt", scrambled(themeTable({25, 20, 20, 20}, 1)), "expected 20 maps in theme 1"},
        {"a theme with no maps", "subject.txt", scrambled(themeTable({20, 0, 20, 20}, 1)), "found 0"},
        {"a negative state", "subject.txt", scrambled(withValue({20, 20, 20, 20}, 2, 3, -1)), "found -1"},
        {"19 items", "collectitem.txt", scrambled(DataFileParser::formatItemCounts(std::vector<int>(19, 1))),
         "expected 20 items, found 19"},
        {"21 items", "collectitem.txt", scrambled(DataFileParser::formatItemCounts(std::vector<int>(21, 1))),
         "found 21"},
        {"a harvest flag of 2", "harvest.txt", withValue(eight, 1, 4, 2), "between 0 and 1"},
        {"five harvest themes", "harvest.txt", themeTable({20, 20, 20, 20, 20}, 0), "expected 8 themes, found 5"},
        {"three harvest themes", "harvest.txt", themeTable({20, 20, 20}, 0), "found 4"},
        {"a medal of 4", "medal.txt", withValue(eight, 2, 20, 4), "between 0 and 3"},
        {"a medal of -1", "medal.txt", withValue(eight, 1, 1, -1), "found -1"},
        {"a 25-map medal theme", "medal.txt", themeTable({25, 20, 20, 20}, 0), "expected 20 maps in theme 1"},
    };
    for (const Case& c : cases) {
        const std::string label = std::string(c.file) + ", " + c.what;
        std::filesystem::remove_all(writable.path());
        std::filesystem::create_directories(writable.path());
        {
            auto global = makeGlobal();
            playSomeMaps(*global);
            global->saveAllData();
        }
        // Written only after the playing object is gone, so that its exit save cannot replace this
        // content.
        writeFile(writable / c.file, c.content);

        platform::LogCapture log;
        auto global = makeGlobal();
        EXPECT_EQ(log.lineCount(), 1) << label << ": " << log.text();
        EXPECT_NE(log.text().find(writable / c.file), std::string::npos) << label << ": " << log.text();
        EXPECT_NE(log.text().find(c.reason), std::string::npos) << label << ": " << log.text();
        EXPECT_EQ(readFile(writable / (std::string(c.file) + ".bad")), c.content) << label;

        const std::string file = c.file;
        // The counts of themes, maps and items must be the normal ones whichever file was bad,
        // which shows that no part of the refused table stayed in memory.
        EXPECT_EQ(global->getTotalSubject(), 4) << label;
        EXPECT_EQ(global->getCurrentThemeLevelNums(), 20) << label;
        EXPECT_EQ(global->getLastPassMapIdx(1), file == "subject.txt" ? 1 : 4) << label;
        EXPECT_EQ(global->getCollectItemCount(), 20) << label;
        EXPECT_EQ(global->getCollectItemNums(2), file == "collectitem.txt" ? 0 : 6) << label;
        EXPECT_EQ(global->getHarvestByMapIdx(1), file == "harvest.txt" ? 0 : 1) << label;
        EXPECT_EQ(global->getMedalByMapIdx(2), file == "medal.txt" ? 0 : 3) << label;
        // Level 23 lies past the 20 maps of the theme, and the current level must then read 1.
        global->setCurrentLevel(23);
        EXPECT_EQ(global->getCurrentLevel(), 1) << label;

        // What is written back has the right shape, and the next start takes it without a word.
        global->saveAllData();
        // Destroyed before the next capture opens, so that its exit save is finished and nothing
        // it logs is counted there.
        global.reset();
        platform::LogCapture nextStart;
        // Builds and destroys a GameGlobal in one statement: a complete start and exit.
        makeGlobal().reset();
        EXPECT_EQ(nextStart.lineCount(), 0) << label << ": " << nextStart.text();
    }
}

TEST_F(GameGlobalSaveFilesTest, ALaterDamagedSaveNeverOverwritesAnEarlierBadCopy)
{
    // The first copy takes the plain .bad name; later ones put a number from 2 upwards in front of
    // it.
    const std::vector<std::string> asides = {"medal.txt.bad", "medal.txt.2.bad", "medal.txt.3.bad"};
    for (std::size_t round = 0; round < asides.size(); ++round) {
        // The text differs by round, so a copy overwritten later would show the wrong number.
        const std::string damaged = "damaged in round " + std::to_string(round + 1);
        writeFile(writable / "medal.txt", damaged);
        platform::LogCapture log;
        makeGlobal().reset();  // sets the copy aside, and saves the default in its place on the way out
        EXPECT_NE(log.text().find(writable / asides[round]), std::string::npos) << log.text();
        EXPECT_EQ(readFile(writable / asides[round]), damaged);
    }
    // Checked again after the last round, because the check inside the loop cannot see what a
    // later round does to an earlier copy.
    for (std::size_t round = 0; round < asides.size(); ++round)
        EXPECT_EQ(readFile(writable / asides[round]), "damaged in round " + std::to_string(round + 1));
    EXPECT_FALSE(std::filesystem::exists(writable / "medal.txt.4.bad"));
}

// Files past the cap are refused before they are read: a save is set aside like any damaged one,
// a data table stops the battles as a malformed one does.
TEST_F(GameGlobalSaveFilesTest, FilesOverTheSizeCapAreRefusedAsDamaged)
{
    const std::size_t cap = DataFileReader::kMaxFileBytes;
    // A complete eight-theme table whose only value is a medal of 2 on map 1. The default there is
    // 0, so the value tells a loaded file from a refused one.
    const std::string medal = [] {
        ThemeTable table;
        for (int theme = 1; theme <= 8; ++theme) table[theme] = std::vector<int>(theme <= 4 ? 20 : 10, 0);
        table[1][0] = 2;
        return DataFileParser::formatThemeTable(table);
    }();
    // Fills up with spaces after the text, which the parser has to tolerate. The subtraction is
    // unsigned, so the text must not be longer than the wanted size.
    auto padded = [](std::string text, std::size_t size) { return text + std::string(size - text.size(), ' '); };

    writeFile(writable / "medal.txt", padded(medal, cap));  // at the cap: still a save
    {
        platform::LogCapture log;
        auto global = makeGlobal();
        EXPECT_EQ(log.lineCount(), 0) << log.text();
        EXPECT_EQ(global->getMedalByMapIdx(1), 2);
    }

    // 70000 characters are already more than 64 KB, and Base64 makes them longer still, so the
    // file on disk is over the cap.
    const std::string subject = korvanel::TivUtility::simpleEncrypt255(
        padded(DataFileParser::formatThemeTable(subjectWith({9})), 70000), kTestSaveKey);
    writeFile(writable / "subject.txt", subject);
    // One byte more than the size accepted above, which pins the limit exactly.
    writeFile(writable / "medal.txt", padded(medal, cap + 1));
    {
        platform::LogCapture log;
        auto global = makeGlobal();
        // One line for each of the two refused files.
        EXPECT_EQ(log.lineCount(), 2) << log.text();
        EXPECT_NE(log.text().find("larger than 64 KB"), std::string::npos) << log.text();
        EXPECT_EQ(global->getLastPassMapIdx(1), 1);
        EXPECT_EQ(global->getMedalByMapIdx(1), 0);
        EXPECT_EQ(readFile(writable / "subject.txt.bad"), subject);
        // The copy keeps its full length although the file was refused for being too long.
        EXPECT_EQ(readFile(writable / "medal.txt.bad").size(), cap + 1);
    }

    writeFile(overrides / "data/turretcoin.txt", padded("18\n" + std::string(18, '1'), cap + 1));
    platform::LogCapture log;
    auto global = makeGlobal();
    // The two saves add no line here, because the object before wrote defaults in their place when
    // it was destroyed. The one line belongs to the data table.
    EXPECT_EQ(log.lineCount(), 1) << log.text();
    EXPECT_NE(log.text().find("data/turretcoin.txt: it is larger than 64 KB"), std::string::npos) << log.text();
    // Unlike a save, a refused data table has no default to fall back on, so the maps cannot be
    // played.
    EXPECT_FALSE(global->isCurrentLevelPlayable());
}

// What the game itself stores must load again: a count below 0 or a grade above gold would
// otherwise make the next start set the whole file aside.
TEST_F(GameGlobalSaveFilesTest, SettersKeepEveryValueTheReaderAccepts)
{
    {
        auto global = makeGlobal();
        // An ordinary value that must pass through unchanged, next to two that are limited: -1
        // becomes 0, and INT_MAX becomes kMaxItemCount.
        global->setCollectItemNums(7, 7);
        global->setCollectItemNums(2, -1);
        global->setCollectItemNums(3, INT_MAX);
        // setMedal() writes to the current map, so the map is chosen first; the grade 7 is then
        // lowered to kBestMedal, which is 3.
        global->setCurrentLevel(1);
        global->setMedal(7);
        EXPECT_EQ(global->getCollectItemNums(2), 0);
        EXPECT_EQ(global->getCollectItemNums(3), DataFileParser::kMaxItemCount);
        EXPECT_EQ(global->getMedalByMapIdx(1), GameGlobal::kBestMedal);
        global->saveAllData();
    }
    platform::LogCapture log;
    auto global = makeGlobal();
    // No line means the reader took the limits themselves, 0 and kMaxItemCount, as valid values.
    EXPECT_EQ(log.lineCount(), 0) << log.text();
    EXPECT_EQ(global->getCollectItemNums(7), 7);
    EXPECT_EQ(global->getCollectItemNums(3), DataFileParser::kMaxItemCount);
    EXPECT_EQ(global->getMedalByMapIdx(1), 3);
}

TEST_F(GameGlobalSaveFilesTest, MissingDefaultIsNamedAndNeverOverwritesASave)
{
    writeFile(overrides / "data/subject.txt", "");  // an empty default: nothing to start from
    platform::LogCapture log;
    {
        auto global = makeGlobal();
        EXPECT_EQ(log.lineCount(), 1) << log.text();
        EXPECT_NE(log.text().find("data/subject.txt"), std::string::npos) << log.text();
        // With no default and no save there are no themes at all, and saving has to fail instead
        // of writing an empty table.
        EXPECT_EQ(global->getTotalSubject(), 0);
        EXPECT_FALSE(global->isCurrentLevelPlayable());
        EXPECT_FALSE(global->saveSubjectTxt(true));
    }
    // Checked after the scope closes, so it also covers the save made when the object is
    // destroyed.
    EXPECT_FALSE(std::filesystem::exists(writable / "subject.txt"));
}

// A child saves two different progressions in turn as fast as it can and is killed at a random
// moment; every file must then hold one of the two complete versions, and load without a warning.
TEST_F(GameGlobalSaveFilesTest, KilledSaveLoopLeavesEveryFileOldOrNew)
{
    // Both are built before either one saves, so both start from the same progress and differ only
    // by what playSomeMaps() adds.
    auto before = makeGlobal();
    auto after = makeGlobal();
    playSomeMaps(*after);
    std::map<std::string, std::pair<std::string, std::string>> versions;
    before->saveAllData();
    for (const char* name : kFiles) versions[name].first = readFile(writable / name);
    after->saveAllData();
    for (const char* name : kFiles) versions[name].second = readFile(writable / name);
    // If the two versions of a file were equal, the rounds below could not tell old from new, so
    // the test stops here.
    for (const auto& [name, pair] : versions) ASSERT_NE(pair.first, pair.second) << name;

    // A fixed seed gives the same random sequence in each run, though the exact point of the kill
    // still depends on how the system schedules the child.
    std::mt19937 jitter(77);
    std::map<std::string, int> sawNew;
    for (int round = 0; round < 30; ++round) {
        ASSERT_TRUE(testsupport::killWriterAtRandomMoment(
            [&](const auto& passDone) {
                // The loop has no exit of its own; only the kill ends it. passDone() reports that
                // both versions were written once more.
                for (;;) {
                    before->saveAllData();
                    after->saveAllData();
                    passDone();
                }
            },
            jitter, 15000));

        for (const char* name : kFiles) {
            const std::string content = readFile(writable / name);
            // Each file is judged alone: a kill between two files may leave one old and the next
            // new, but no file may be a mixture or a part of a version.
            ASSERT_TRUE(content == versions[name].first || content == versions[name].second)
                << "round " << round << ": " << name << " is damaged (" << content.size() << " bytes)";
            if (content == versions[name].second) ++sawNew[name];
        }
        platform::LogCapture log;
        // Comes after the contents were checked, because this start saves the files again on its
        // way out.
        makeGlobal().reset();
        ASSERT_EQ(log.lineCount(), 0) << log.text();
        // Every file goes back to the first version, so a second version seen in a later round was
        // written by the child of that round.
        for (const char* name : kFiles) writeFile(writable / name, versions[name].first);
    }
    // Rounds killed soon after a pass see the new version.
    EXPECT_GT(sawNew["subject.txt"], 0);
}

// Every saved copy ends with its check line, the CRC-32 of what comes before it; a save written
// before the check line existed is read as it is, without a word.
TEST_F(GameGlobalSaveFilesTest, SavesEndWithTheirCheckLineAndOlderSavesWithoutOneStillLoad)
{
    // "123456789" is the customary test input for CRC-32, with the result cbf43926. The check line
    // is appended directly, with no line break added before it; the saves already end their last
    // row with one.
    EXPECT_EQ(savechecksum::withCheckLine("123456789"), "123456789check cbf43926\n");
    {
        auto global = makeGlobal();
        playSomeMaps(*global);
    }
    const std::string medal = readFile(writable / "medal.txt");
    // Only a view into the text given to verify(), so that text must outlive it. It is used for
    // the medals first and then for the items, whose body is written back further down.
    std::string_view body;
    EXPECT_EQ(savechecksum::verify(medal, body), savechecksum::Verdict::MATCHES);
    // Adding the check line again to the body must give the file back byte for byte, so nothing
    // else is stored in it.
    EXPECT_EQ(savechecksum::withCheckLine(std::string(body)), medal);
    const std::string items =
        korvanel::TivUtility::simpleDecrypt255(readFile(writable / "collectitem.txt"), kTestSaveKey);
    EXPECT_EQ(savechecksum::verify(items, body), savechecksum::Verdict::MATCHES);

    for (const char* name : {"medal.txt", "harvest.txt"}) {
        const std::string text = readFile(writable / name);
        std::string_view plain;
        // Called only to split off the check line; the verdict is not needed. The view points into
        // the copy in memory, so the file can be overwritten next.
        savechecksum::verify(text, plain);
        writeFile(writable / name, std::string(plain));
    }
    writeSubjectSave(savedSubject());
    writeFile(writable / "collectitem.txt", korvanel::TivUtility::simpleEncrypt255(std::string(body), kTestSaveKey));
    platform::LogCapture log;
    auto global = makeGlobal();
    // A missing check line is no damage, so these saves load without a warning.
    EXPECT_EQ(log.lineCount(), 0) << log.text();
    EXPECT_EQ(global->getLastPassMapIdx(1), 4);
    EXPECT_EQ(global->getMedalByMapIdx(2), 3);
    EXPECT_EQ(global->getHarvestByMapIdx(3), 1);
    EXPECT_EQ(global->getCollectItemNums(2), 6);
}

namespace {

// What the player's progression reads as: open maps, medals and harvest of every map, the item
// counts and the last sale the items hold.
std::vector<int> progressOf(GameGlobal& global)
{
    // One flat list lets two progressions be compared with ==. With four themes of 20 maps and 20
    // items it has 4 * 20 * 3 + 20 + 1 = 261 values.
    std::vector<int> values;
    // The getters below read the current theme, so the walk has to switch it; the old one is kept
    // and put back afterwards.
    const int theme = global.getCurrentTheme();
    for (int t = 1; t <= global.getTotalSubject(); ++t) {
        global.setCurrentTheme(t);
        for (int map = 1; map <= global.getCurrentThemeLevelNums(); ++map) {
            values.push_back(global.isPassLevel(map));
            values.push_back(global.getMedalByMapIdx(map));
            values.push_back(global.getHarvestByMapIdx(map));
        }
    }
    global.setCurrentTheme(theme);
    for (int item = 0; item < global.getCollectItemCount(); ++item) values.push_back(global.getCollectItemNums(item));
    values.push_back(global.getItemSaleSerial());
    return values;
}

}  // namespace

// Every single-bit flip of every saved copy either reads the same progression, or is set aside
// with one line (that file then starts from its default); never does a value change unsaid.
TEST_F(GameGlobalSaveFilesTest, NoSingleBitFlipOfASaveChangesAValueSilently)
{
    auto global = makeGlobal();
    playSomeMaps(*global);
    // A serial other than 0 makes a change to the stored sale number visible in the comparison.
    global->setItemSaleSerial(3);
    global->saveAllData();
    // Taken before any flip, since the same object is reloaded from the altered files below.
    const std::vector<int> saved = progressOf(*global);
    for (const char* name : kFiles) {
        const std::string good = readFile(writable / name);
        int same = 0, setAside = 0;
        // Counts bits through the whole file: bit 13 is bit 5 of byte 1. The check line is
        // included, so a flip inside it is tried as well.
        for (std::size_t bit = 0; bit < good.size() * 8; ++bit) {
            std::string flipped = good;
            flipped[bit / 8] = static_cast<char>(flipped[bit / 8] ^ (1 << (bit % 8)));
            writeFile(writable / name, flipped);
            // Removes the copy of the flip before, so that one found below belongs to this flip
            // and has the name without a number.
            std::filesystem::remove(writable / (std::string(name) + ".bad"));
            platform::LogCapture log;
            // Two calls are used to read the progress and the item counts again into the same
            // object, which spares building a new one for each bit.
            global->reloadProgress();
            global->initCollectItemNums(true);
            const bool asideWithOneLine =
                log.lineCount() == 1 && std::filesystem::exists(writable / (std::string(name) + ".bad"));
            // Silence alone is not enough: with no line logged, every value must also equal the
            // saved one.
            if (log.lineCount() == 0 && progressOf(*global) == saved) {
                ++same;
            } else if (asideWithOneLine) {
                ++setAside;
            } else {
                // Reached when a value changed without a line, when there was more than one line,
                // or when a line came without a copy set aside.
                ADD_FAILURE() << name << ", bit " << bit % 8 << " of byte " << bit / 8 << ": " << log.lineCount()
                              << " lines: " << log.text();
            }
        }
        // At least one flip must have been noticed, or the loop would also pass with a reader that
        // ignores the file.
        EXPECT_GT(setAside, 0) << name;
        // The good copy goes back before the next file is tried, so only one file is damaged at a
        // time.
        writeFile(writable / name, good);
        std::filesystem::remove(writable / (std::string(name) + ".bad"));
    }
}
