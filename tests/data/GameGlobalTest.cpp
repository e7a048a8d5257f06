// The static tables: turret numbers and names, turret lists, enemy health and new-turret hints,
// and what happens when a data file is missing or malformed.
#include "data/support/GameGlobalFixture.h"

#include "platform/base/Log.h"

using testsupport::GameGlobalFixture;
using testsupport::writeFile;

namespace {

// Each test places small text files in the overrides folder, which is searched ahead of the built
// assets, builds a GameGlobal and queries it. The files and any subject save have to be written
// before makeGlobal, because the tables and their load flags are already filled in when it
// returns. A table that a test does not override comes from the built assets, so a single broken
// file can be studied while the rest stay valid. The tests share two expectations: lookups outside
// a table answer zero or empty, and a table that fails to load makes the current level unplayable.
class GameGlobalTest : public GameGlobalFixture {
protected:
    // An enemy table of `records` kinds: base health 100 + kind, multiplier j = kind + j / 100.
    static std::string enemyTable(int records)
    {
        // The text starts with the record count, then has one line per kind: the base health
        // followed by 30 multipliers.
        std::string text = std::to_string(records) + "\n";
        for (int kind = 0; kind < records; ++kind) {
            text += std::to_string(100 + kind);
            // The zero padding keeps the multipliers distinct: for kind 5, j = 1 gives 5.01 and j
            // = 10 gives 5.10. Without it both would read as 5.1, and a lookup that was off by
            // nine columns could still pass.
            for (int j = 1; j <= 30; ++j)
                text += " " + std::to_string(kind) + "." + (j < 10 ? "0" : "") + std::to_string(j);
            text += "\n";
        }
        return text;
    }
};

}  // namespace

TEST_F(GameGlobalTest, StartsOnTheFirstMapWithTheGridAndTheTurretNames)
{
    auto global = makeGlobal();
    EXPECT_EQ(global->getCurrentTheme(), 1);
    EXPECT_EQ(global->getCurrentLevel(), 1);
    EXPECT_FALSE(global->isSpeedable());
    EXPECT_EQ(global->getTileColumns(), 14);
    EXPECT_EQ(global->getTileRows(), 8);
    EXPECT_EQ(global->getWritablePath(), writable.path() + "/");
    // The last two entries lie just outside the valid types 0 to 17, and both must give an empty
    // name.
    const std::pair<int, const char*> names[] = {{TURRET_GOURD, "gourd"},
                                                 {TURRET_ELECTRONIC_BALL, "electronicBall"},
                                                 {TURRET_FIRE_GOURD, "fireGourd"},
                                                 {TURRET_CLUSTER_BOMB, "clusterBomb"},
                                                 {TURRET_SNOWBALL, "snowball"},
                                                 {18, ""},
                                                 {-1, ""}};
    for (const auto& [type, name] : names) EXPECT_EQ(global->getTurretName(type), name) << type;
    EXPECT_EQ(global->getTurretNames().size(), 18u);
    EXPECT_EQ(GameGlobal::crossPlatformString("data/newpt.txt"), "data/newpt.txt");
}

TEST_F(GameGlobalTest, TurretTablesAreIndexedByTypeAndLevel)
{
    // Each cell holds type * 10 + level, so a value tells which row and column it came from: type
    // 17 at the third level gives 172. Swapped indices would therefore show up as a wrong number.
    writeFile(overrides / "data/turretcoin.txt", [] {
        std::string text = "18\n";
        for (int type = 0; type < 18; ++type) {
            text += std::to_string(type * 10) + " " + std::to_string(type * 10 + 1) + " " +
                    std::to_string(type * 10 + 2) + "\n";
        }
        return text;
    }());
    auto global = makeGlobal();
    EXPECT_EQ(global->getTurretCoinNums(0, TURRET_LV1), 0);
    EXPECT_EQ(global->getTurretCoinNums(17, TURRET_LV3), 172);
    EXPECT_EQ(global->getTurretCoinNums(5, TURRET_LV2), 51);
    // Outside the tables the answer is 0, not a read past the end.
    EXPECT_EQ(global->getTurretCoinNums(18, 0), 0);
    // Type 3 is valid here, but each record has three levels with indices 0 to 2, so level 3 is
    // one past the end. An unchecked flat index would land on the first level of type 4 and answer
    // 40.
    EXPECT_EQ(global->getTurretCoinNums(3, 3), 0);
    EXPECT_EQ(global->getTurretHurt(-1, 0), 0.0f);
    EXPECT_EQ(global->getTurretAttackDelay(0, -1), 0.0f);
    // The range file is not overridden in this test, so the value comes from the built assets and
    // only its sign is checked.
    EXPECT_GT(global->getTurretAttackRange(13, TURRET_LV1), 0);
}

TEST_F(GameGlobalTest, EnemyHealthLookupsAnswerZeroOutsideTheTable)
{
    writeFile(overrides / "subject/subject1/txt/enemyHP1.txt", enemyTable(14));
    auto global = makeGlobal();
    // Stops the test here if the table did not load, since the lookups below would then fail
    // without showing the cause.
    ASSERT_TRUE(global->isEnemyTableLoaded());
    EXPECT_FLOAT_EQ(global->getBasedHPbyEnemyID(13), 113.0f);
    EXPECT_FLOAT_EQ(global->getBasedHPbyEnemyID(0), 100.0f);
    EXPECT_EQ(global->getBasedHPbyEnemyID(-1), 0.0f);
    EXPECT_EQ(global->getBasedHPbyEnemyID(14), 0.0f);
    // The index counts from 0 while the multipliers were written from j = 1, so index 0 reads 5.01
    // and index 29 reads 5.30.
    EXPECT_FLOAT_EQ(global->getEnhanceRatebyEnemyID(5, 0), 5.01f);
    EXPECT_FLOAT_EQ(global->getEnhanceRatebyEnemyID(5, 29), 5.30f);
    // Index 30 is one past the last multiplier. It is tried for each kind because a lookup running
    // on into the next record would go wrong for the inner kinds and not only at the end of the
    // table.
    for (int kind = 0; kind < 14; ++kind) EXPECT_EQ(global->getEnhanceRatebyEnemyID(kind, 30), 0.0f) << kind;
    EXPECT_EQ(global->getEnhanceRatebyEnemyID(3, -1), 0.0f);
    EXPECT_EQ(global->getEnhanceRatebyEnemyID(14, 0), 0.0f);
}

TEST_F(GameGlobalTest, ReloadingTheEnemyTableReplacesIt)
{
    // Map 1 gets the longer table and map 2 the shorter one, so leftovers from map 1 would be
    // visible as kinds 14 and 15.
    writeFile(overrides / "subject/subject1/txt/enemyHP1.txt", enemyTable(16));
    writeFile(overrides / "subject/subject1/txt/enemyHP2.txt", enemyTable(14));
    writeSubjectSave(subjectWith({2}));
    auto global = makeGlobal();
    // Loading twice must give the same table as loading once. If the second load appended its
    // records, kind 16 would answer 100, the health of a repeated kind 0, and not 0.
    EXPECT_TRUE(global->initEnemyHPandEnhance());
    EXPECT_TRUE(global->initEnemyHPandEnhance());
    EXPECT_FLOAT_EQ(global->getBasedHPbyEnemyID(15), 115.0f);
    EXPECT_EQ(global->getBasedHPbyEnemyID(16), 0.0f);
    global->setCurrentLevel(2);
    EXPECT_TRUE(global->initEnemyHPandEnhance());
    EXPECT_EQ(global->getBasedHPbyEnemyID(15), 0.0f);  // nothing left over from the longer table
    EXPECT_FLOAT_EQ(global->getBasedHPbyEnemyID(13), 113.0f);
}

TEST_F(GameGlobalTest, TurretListsFollowTheFileOrderAndMayBeEmpty)
{
    // The layout is nested: the number of themes, then for each theme its number of maps, then for
    // each map a turret count and that many types. Here theme 1 has three maps, with the lists 13
    // 0, nothing, and 5 4 3, and theme 2 has one map with type 17.
    writeFile(overrides / "data/mapandturret.txt", "2\n3\n2 13 0\n0\n3 5 4 3\n1\n1 17\n");
    writeSubjectSave(subjectWith({3, 1}));
    auto global = makeGlobal();
    EXPECT_EQ(global->getCurrentTurretList(), (std::vector<TurretType>{TURRET_ARROW, TURRET_GOURD}));
    // Two different cases give an empty list: map 2 is in the file with a count of 0, while map 4
    // lies beyond the three maps of theme 1.
    EXPECT_TRUE(global->getCurrentTurretList(2).empty());
    EXPECT_EQ(global->getCurrentTurretList(3),
              (std::vector<TurretType>{TURRET_SUNFLOWER, TURRET_TOXIC, TURRET_BUBBLE}));
    EXPECT_TRUE(global->getCurrentTurretList(4).empty());
    global->setCurrentTheme(2);
    EXPECT_EQ(global->getCurrentTurretList(), (std::vector<TurretType>{TURRET_SNOWBALL}));
    // The file describes two themes, so theme 3 has no lists at all.
    global->setCurrentTheme(3);
    EXPECT_TRUE(global->getCurrentTurretList().empty());
}

TEST_F(GameGlobalTest, NewTurretHintsAreKeyedByThemeThenMap)
{
    // After the record count, each line holds theme, map and hint. The pair {5, 2} below has the
    // numbers of the first record swapped, and it must find nothing.
    writeFile(overrides / "data/newpt.txt", "2\n2 5 3\n1 3 15\n");
    auto global = makeGlobal();
    EXPECT_EQ(global->getNewPtIdx({2, 5}), 3);
    EXPECT_EQ(global->getNewPtIdx({5, 2}), 0);
    EXPECT_EQ(global->getNewPtIdx({1, 3}), 15);
    EXPECT_EQ(global->getNewPtIdx({1, 1}), 0);
}

// A broken data file is named once, and the battle that needs it refuses to start rather than
// running on half a table.
TEST_F(GameGlobalTest, BrokenDataFileIsNamedAndStopsTheLevel)
{
    struct Case {
        const char* file;
        const char* content;
        const char* expected;
    };
    // The rows cover a record cut short, a count below 18, a word in place of a number, a negative
    // delay, a number with trailing letters, a turret type one past 17, and a count that promises
    // more records than follow.
    const Case cases[] = {
        {"data/turretcoin.txt", "18\n100 180 260\n120 200", "the file ends"},
        {"data/turretcoin.txt", "17\n", "between 18 and"},
        {"data/turrethurt.txt", "18\n20 38 sixty\n", "found \"sixty\""},
        {"data/turretattackdelay.txt", "18\n0.5 -0.4 0.3\n", "at least 0"},
        {"data/turretattackrange.txt", "18\n12x", "found \"12x\""},
        {"data/mapandturret.txt", "1\n1\n2 0 18\n", "between 0 and 17"},
        {"data/newpt.txt", "2\n1 3 15\n", "the file ends"},
    };
    for (const Case& c : cases) {
        writeFile(overrides / c.file, c.content);
        // The capture must exist before the object is built, because the messages are logged
        // during construction.
        platform::LogCapture log;
        auto global = makeGlobal();
        EXPECT_EQ(log.lineCount(), 1) << c.file << ": " << log.text();
        EXPECT_NE(log.text().find(std::string(c.file) + ": "), std::string::npos) << log.text();
        EXPECT_NE(log.text().find(c.expected), std::string::npos) << log.text();
        EXPECT_FALSE(global->areStaticTablesLoaded()) << c.file;
        EXPECT_FALSE(global->isCurrentLevelPlayable()) << c.file;
        // Uncovers the built file again. If the broken override stayed, the next case on a
        // different file would log two lines and fail the line count.
        std::filesystem::remove(overrides / c.file);
    }
}

TEST_F(GameGlobalTest, MissingDataFilesAreEachNamedOnce)
{
    // Removing the built assets from the search leaves just the overrides folder, which holds only
    // the subject and item defaults written by the fixture.
    platform::FileUtils::getInstance().clearSearchPaths();  // only the test's two defaults remain
    platform::LogCapture log;
    auto global = makeGlobal();
    for (const char* file : {"data/mapandturret.txt", "data/turretcoin.txt", "data/turrethurt.txt",
                             "data/turretattackrange.txt", "data/turretattackdelay.txt", "data/newpt.txt",
                             "subject/subject1/txt/enemyHP1.txt", "data/harvest.txt", "data/medal.txt"}) {
        const std::string named = std::string(file) + ": the file is missing";
        const std::size_t first = log.text().find(named);
        EXPECT_NE(first, std::string::npos) << file << "\n" << log.text();
        // Searching again from one past the first match finds a repeated message, so each file has
        // to be named exactly once.
        EXPECT_EQ(log.text().find(named, first + 1), std::string::npos) << file;
    }
    // Nine files are listed above, so a tenth line would be a message about something else.
    EXPECT_EQ(log.lineCount(), 9) << log.text();
    EXPECT_FALSE(global->isCurrentLevelPlayable());
    EXPECT_TRUE(global->getCurrentTurretList().empty());
    EXPECT_EQ(global->getTurretCoinNums(0, 0), 0);
}

TEST_F(GameGlobalTest, LevelWithoutAnEnemyTableRefusesToStart)
{
    struct Case {
        const char* content;
        const char* expected;
    };
    // Kinds 0 to 13 need 14 records, so a count of 13 is already refused. The nan row matters
    // because comparisons with nan are false: a plain test for values below 0 would let it
    // through.
    const Case cases[] = {
        {"13\n", "records for kinds 0 to 13"},
        {"14\n80 1 1.1\n", "the file ends"},
        {"14\n80 1 1.1 nan", "at least 0"},
    };
    for (const Case& c : cases) {
        writeFile(overrides / "subject/subject1/txt/enemyHP1.txt", c.content);
        platform::LogCapture log;
        auto global = makeGlobal();
        EXPECT_EQ(log.lineCount(), 1) << log.text();
        EXPECT_NE(log.text().find("subject/subject1/txt/enemyHP1.txt: "), std::string::npos) << log.text();
        EXPECT_NE(log.text().find(c.expected), std::string::npos) << log.text();
        // The static tables still load, so the refusal to play comes from the enemy table alone.
        EXPECT_TRUE(global->areStaticTablesLoaded());
        EXPECT_FALSE(global->isEnemyTableLoaded());
        EXPECT_FALSE(global->isCurrentLevelPlayable());
        EXPECT_EQ(global->getBasedHPbyEnemyID(1), 0.0f);  // no half table
    }
    // With the override gone the built enemy table is found again, which shows that the level was
    // blocked only by the broken file.
    std::filesystem::remove(overrides / "subject/subject1/txt/enemyHP1.txt");
    auto global = makeGlobal();
    EXPECT_TRUE(global->isCurrentLevelPlayable());
}
