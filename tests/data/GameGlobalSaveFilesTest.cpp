// The four progression files: round trip, scrambled form, damaged copies set aside, the older
// four-theme tables extended, and saves that survive a killed process.
#include "data/support/GameGlobalFixture.h"

#include "platform/base/Log.h"

#include "support/KilledWriter.h"

#include <random>

using testsupport::GameGlobalFixture;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

class GameGlobalSaveFilesTest : public GameGlobalFixture {
protected:
    // A player who has won a few maps, earned medals and harvest, and holds items.
    void playSomeMaps(GameGlobal& global)
    {
        for (int map = 1; map <= 3; ++map) {
            global.setMedal(map % 3 + 1);
            global.setHarvest();
            global.nextMap();
        }
        global.setCollectItemNums(2, 6);
        global.setCollectItemNums(19, 1);
    }

    static constexpr const char* kFiles[] = {"subject.txt", "collectitem.txt", "harvest.txt", "medal.txt"};
};

}  // namespace

TEST_F(GameGlobalSaveFilesTest, ProgressSurvivesARestart)
{
    {
        auto global = makeGlobal();
        playSomeMaps(*global);
    }  // written once more on the way out
    auto global = makeGlobal();
    EXPECT_EQ(global->getLastPassMapIdx(1), 4);
    EXPECT_TRUE(global->isPassLevel(4));
    EXPECT_FALSE(global->isPassLevel(5));
    EXPECT_EQ(global->getMedalByMapIdx(1), 2);
    EXPECT_EQ(global->getMedalByMapIdx(2), 3);
    EXPECT_EQ(global->getMedalByMapIdx(3), 1);
    EXPECT_EQ(global->getHarvestByMapIdx(3), 1);
    EXPECT_EQ(global->getHarvestByMapIdx(4), 0);
    EXPECT_EQ(global->getCollectItemNums(2), 6);
    EXPECT_EQ(global->getCollectItemNums(19), 1);
}

TEST_F(GameGlobalSaveFilesTest, SubjectAndItemsAreScrambledHarvestAndMedalPlain)
{
    auto global = makeGlobal();
    global->saveAllData();
    const std::string subject = readFile(writable / "subject.txt");
    EXPECT_EQ(subject, korvanel::TivUtility::simpleEncrypt255("4\n20 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
                                                              "20 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
                                                              "20 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n"
                                                              "20 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n",
                                                              kTestSaveKey));
    EXPECT_EQ(subject.find('\n'), std::string::npos);
    EXPECT_EQ(readFile(writable / "collectitem.txt"),
              korvanel::TivUtility::simpleEncrypt255("20\n0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n", kTestSaveKey));
    // Plain, and already extended from the four themes of the default to eight.
    const std::string medal = readFile(writable / "medal.txt");
    EXPECT_EQ(medal.substr(0, 2), "8\n");
    EXPECT_NE(medal.find("\n10 0 0 0 0 0 0 0 0 0 0\n"), std::string::npos);
}

TEST_F(GameGlobalSaveFilesTest, FourThemeHarvestAndMedalTablesGrowToEight)
{
    struct Case {
        int themes;
        int expectedThemes;
    };
    // Three themes gain the subject table's fourth, so that every map has a slot.
    const Case cases[] = {{4, 8}, {5, 5}, {3, 4}};
    for (const Case& c : cases) {
        ThemeTable table;
        for (int theme = 1; theme <= c.themes; ++theme) table[theme] = std::vector<int>(20, theme == 1 ? 1 : 0);
        writeFile(writable / "harvest.txt", DataFileParser::formatThemeTable(table));
        writeFile(writable / "medal.txt", DataFileParser::formatThemeTable(table));
        auto global = makeGlobal();
        EXPECT_EQ(global->getHarvestByMapIdx(20), 1) << c.themes;
        EXPECT_EQ(global->getMedalByMapIdx(20), 1) << c.themes;
        ASSERT_TRUE(global->saveHarvest());
        ASSERT_TRUE(global->saveMedal());
        for (const char* name : {"harvest.txt", "medal.txt"}) {
            ThemeTable saved;
            std::string error;
            ASSERT_TRUE(DataFileParser::parseThemeTable(readFile(writable / name), saved, error)) << error;
            EXPECT_EQ(static_cast<int>(saved.size()), c.expectedThemes) << name << " from " << c.themes;
            if (c.expectedThemes == 8) {
                for (int theme = 5; theme <= 8; ++theme) EXPECT_EQ(saved[theme], std::vector<int>(10, 0)) << theme;
            }
            // Every map of the subject table keeps a slot to write to.
            for (int theme = 1; theme <= 4; ++theme) EXPECT_GE(saved[theme].size(), 20u) << name << " " << theme;
        }
    }
}

TEST_F(GameGlobalSaveFilesTest, ShortMedalTableCannotBeWrittenPastItsEnd)
{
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
    struct Damage {
        const char* what;
        std::string (*apply)(const std::string& good);
    };
    const Damage damages[] = {
        {"garbage", [](const std::string&) { return std::string("\x01\x02 not a save \xff"); }},
        {"truncated", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
        {"empty", [](const std::string&) { return std::string(); }},
        {"plain text cut short", [](const std::string&) { return std::string("4\n20 1 1 1 0\n"); }},
    };
    for (const char* damagedName : kFiles) {
        for (const Damage& damage : damages) {
            const std::string label = std::string(damagedName) + ", " + damage.what;
            std::filesystem::remove_all(writable.path());
            std::filesystem::create_directories(writable.path());
            {
                auto global = makeGlobal();
                playSomeMaps(*global);
                global->saveAllData();
            }
            const std::string damaged = damage.apply(readFile(writable / damagedName));
            writeFile(writable / damagedName, damaged);

            platform::LogCapture log;
            auto global = makeGlobal();
            EXPECT_EQ(log.lineCount(), 1) << label << ": " << log.text();
            EXPECT_NE(log.text().find(writable / damagedName), std::string::npos) << log.text();
            EXPECT_EQ(readFile(writable / (std::string(damagedName) + ".bad")), damaged) << label;

            const bool subjectDamaged = std::string(damagedName) == "subject.txt";
            EXPECT_EQ(global->getLastPassMapIdx(1), subjectDamaged ? 1 : 4) << label;
            EXPECT_EQ(global->getCollectItemNums(2), std::string(damagedName) == "collectitem.txt" ? 0 : 6) << label;
            EXPECT_EQ(global->getHarvestByMapIdx(1), std::string(damagedName) == "harvest.txt" ? 0 : 1) << label;
            EXPECT_EQ(global->getMedalByMapIdx(2), std::string(damagedName) == "medal.txt" ? 0 : 3) << label;
            EXPECT_TRUE(global->isCurrentLevelPlayable()) << label;
        }
    }
}

TEST_F(GameGlobalSaveFilesTest, MissingDefaultIsNamedAndNeverOverwritesASave)
{
    writeFile(overrides / "data/subject.txt", "");  // an empty default: nothing to start from
    platform::LogCapture log;
    {
        auto global = makeGlobal();
        EXPECT_EQ(log.lineCount(), 1) << log.text();
        EXPECT_NE(log.text().find("data/subject.txt"), std::string::npos) << log.text();
        EXPECT_EQ(global->getTotalSubject(), 0);
        EXPECT_FALSE(global->isCurrentLevelPlayable());
        EXPECT_FALSE(global->saveSubjectTxt(true));
    }
    EXPECT_FALSE(std::filesystem::exists(writable / "subject.txt"));
}

// A child saves two different progressions in turn as fast as it can and is killed at a random
// moment; every file must then hold one of the two complete versions, and load without a warning.
TEST_F(GameGlobalSaveFilesTest, KilledSaveLoopLeavesEveryFileOldOrNew)
{
    auto before = makeGlobal();
    auto after = makeGlobal();
    playSomeMaps(*after);
    std::map<std::string, std::pair<std::string, std::string>> versions;
    before->saveAllData();
    for (const char* name : kFiles) versions[name].first = readFile(writable / name);
    after->saveAllData();
    for (const char* name : kFiles) versions[name].second = readFile(writable / name);
    for (const auto& [name, pair] : versions) ASSERT_NE(pair.first, pair.second) << name;

    std::mt19937 jitter(77);
    std::map<std::string, int> sawNew;
    for (int round = 0; round < 30; ++round) {
        ASSERT_TRUE(testsupport::killWriterAtRandomMoment(
            [&] {
                for (;;) {
                    before->saveAllData();
                    after->saveAllData();
                }
            },
            jitter, 15000));

        for (const char* name : kFiles) {
            const std::string content = readFile(writable / name);
            ASSERT_TRUE(content == versions[name].first || content == versions[name].second)
                << "round " << round << ": " << name << " is damaged (" << content.size() << " bytes)";
            if (content == versions[name].second) ++sawNew[name];
        }
        platform::LogCapture log;
        makeGlobal().reset();
        ASSERT_EQ(log.lineCount(), 0) << log.text();
        for (const char* name : kFiles) writeFile(writable / name, versions[name].first);
    }
    // The kills must have landed inside the loop, after at least some complete saves.
    EXPECT_GT(sawNew["subject.txt"], 0);
}
