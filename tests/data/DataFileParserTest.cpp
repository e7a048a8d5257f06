// The data-file formats: record counts, white space, strictness, and the plain progression forms.
#include "data/DataFileParser.h"

#include <gtest/gtest.h>

namespace {

// Feeds short texts straight to the DataFileParser functions and checks either the table they fill
// or the message they leave in error. Texts that must fail are gathered in one table of cases,
// while texts that must parse have tests of their own. The last test goes the other way as well:
// it formats a table, compares the text and parses it back.
std::string turretRecords(int count, const char* record)
{
    std::string text = std::to_string(count) + "\n";
    for (int i = 0; i < count; ++i) text += std::string(record) + "\n";
    return text;
}

}  // namespace

TEST(DataFileParserTest, LineBreaksCarryNoMeaningAndTrailingTextIsNotRead)
{
    TurretIntTable table;
    std::string error;
    std::string text = "18";
    // Record i holds i, i + 1 and i + 2, parted by a mix of tab, carriage return, newline and
    // double spaces. The last record is therefore 17 18 19, and any slip in counting numbers would
    // show there.
    for (int i = 0; i < 18; ++i)
        text += "\t" + std::to_string(i) + "\r\n " + std::to_string(i + 1) + "  " + std::to_string(i + 2);
    text += "\nanything at all after the last record";
    ASSERT_TRUE(DataFileParser::parseTurretIntTable(text, table, error)) << error;
    ASSERT_EQ(table.size(), 18u);
    EXPECT_EQ(table[17], (std::vector<int>{17, 18, 19}));
}

TEST(DataFileParserTest, FloatTablesAcceptWholeAndFractionalNumbers)
{
    TurretFloatTable table;
    std::string error;
    // The third number is in exponent form, 3.5e1 = 35. All three values are exact in binary, so
    // comparing the floats for equality is sound.
    ASSERT_TRUE(DataFileParser::parseTurretFloatTable(turretRecords(18, "1 0.25 3.5e1"), table, error)) << error;
    EXPECT_EQ(table[0], (std::vector<float>{1.0f, 0.25f, 35.0f}));
}

TEST(DataFileParserTest, MalformedFilesSayWhatWasExpected)
{
    struct Case {
        const char* what;
        bool (*parse)(const std::string&, std::string&);
        std::string text;
        const char* expected;
    };
    // A lambda without captures converts to the plain function pointer in Case. Each one throws
    // its own table away, which lets parsers with different result types share one signature.
    auto intTable = [](const std::string& text, std::string& error) {
        TurretIntTable table;
        return DataFileParser::parseTurretIntTable(text, table, error);
    };
    auto lists = [](const std::string& text, std::string& error) {
        MapTurretLists result;
        return DataFileParser::parseMapTurretLists(text, result, error);
    };
    auto hints = [](const std::string& text, std::string& error) {
        NewTurretHints result;
        return DataFileParser::parseNewTurretHints(text, result, error);
    };
    auto enemies = [](const std::string& text, std::string& error) {
        EnemyHealthTable result;
        return DataFileParser::parseEnemyHealth(text, result, error);
    };
    auto themes = [](const std::string& text, std::string& error) {
        ThemeTable result;
        return DataFileParser::parseThemeTable(text, result, error);
    };
    auto items = [](const std::string& text, std::string& error) {
        std::vector<int> result;
        return DataFileParser::parseItemCounts(text, result, error);
    };
    // The short last record is cut by length: the text is 3 characters of header plus 6 per
    // record, so 40 characters hold six whole records and the first digit of the seventh. In the
    // missing turret case, map 1 lists one turret (0), map 2 announces two and gives just the 3.
    const Case cases[] = {
        {"empty file", intTable, "", "expected the number of turret types (number 1), but the file ends"},
        {"too few turret kinds", intTable, turretRecords(17, "1 2 3"), "between 18 and"},
        {"negative price", intTable, turretRecords(18, "1 -2 3"), "turret 0 at level 2"},
        {"short last record", intTable, turretRecords(18, "1 2 3").substr(0, 40), "the file ends"},
        {"number glued to text", intTable, "18 1 2 3x", "found \"3x\""},
        {"a float where an int goes", intTable, "18 1.5", "found \"1.5\""},
        {"turret type out of range", lists, "1 1 1 18", "between 0 and 17"},
        {"negative map count", lists, "1 -1", "between 0 and"},
        {"missing turret", lists, "1 2 1 0 2 3", "a turret type of theme 1 map 2"},
        {"hint record cut short", hints, "1 2 5", "the hint index of record 1"},
        {"theme 0", hints, "1 0 5 3", "the theme of record 1"},
        {"thirteen enemy kinds", enemies, "13", "kinds 0 to 13"},
        {"multiplier missing", enemies, "14 80 1 2", "health multiplier 3 of enemy kind 0"},
        {"no themes", themes, "0", "between 1 and"},
        {"theme cut short", themes, "2 3 1 0 0 3 1", "the value of theme 2 map 2"},
        {"huge count", themes, "1 2000000000", "between 0 and"},
        {"negative item count", items, "2 1 -1", "the count of item 1"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(c.parse(c.text, error)) << c.what;
        // A fragment of the message is enough to match, so wording around it may change, but the
        // number, record or range it names may not.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.what << ": " << error;
    }
}

TEST(DataFileParserTest, FailedReadLeavesTheTableUntouched)
{
    ThemeTable table = {{1, {1, 1}}};
    std::string error;
    // Theme 1 reads completely as 0 0 and theme 2 then lacks its second value. The old table must
    // survive even though part of the new one was already parsed.
    EXPECT_FALSE(DataFileParser::parseThemeTable("2 2 0 0 2 0", table, error));
    EXPECT_EQ(table, (ThemeTable{{1, {1, 1}}}));
}

TEST(DataFileParserTest, MapWithNoTurretsIsFollowedByTheNextMapsCount)
{
    MapTurretLists lists;
    std::string error;
    // One theme of three maps: the first has count 0, the second has count 2 with types 13 and 0,
    // the third has count 1 with type 5. A zero count takes up no type, so the number right after
    // it is the next count.
    ASSERT_TRUE(DataFileParser::parseMapTurretLists("1 3 0 2 13 0 1 5", lists, error)) << error;
    EXPECT_TRUE(lists[1][1].empty());
    EXPECT_EQ(lists[1][2], (std::vector<TurretType>{TURRET_ARROW, TURRET_GOURD}));
    EXPECT_EQ(lists[1][3], (std::vector<TurretType>{TURRET_SUNFLOWER}));
}

TEST(DataFileParserTest, EnemyHealthKeepsBaseAndThirtyMultipliersPerKind)
{
    std::string text = "14\n";
    // Kind k gets the base 10 * k and the multipliers 1 to 30. Checking kind 13 (base 130, last
    // multiplier 30) covers the records before it too, as one number too many or too few would
    // shift it.
    for (int kind = 0; kind < 14; ++kind) {
        text += std::to_string(kind * 10);
        for (int j = 1; j <= 30; ++j) text += " " + std::to_string(j);
        text += "\n";
    }
    EnemyHealthTable table;
    std::string error;
    ASSERT_TRUE(DataFileParser::parseEnemyHealth(text, table, error)) << error;
    EXPECT_EQ(table.records, 14);
    EXPECT_EQ(table.baseHP[13], 130.0f);
    ASSERT_EQ(table.enhanceRate[13].size(), 30u);
    EXPECT_EQ(table.enhanceRate[13][0], 1.0f);
    EXPECT_EQ(table.enhanceRate[13][29], 30.0f);
}

TEST(DataFileParserTest, ProgressionFormsRoundTrip)
{
    // Theme numbers are not written, only the lists in order, so they come back from their
    // position. The empty theme 2 still needs its line with a 0, or theme 3 would be read as theme
    // 2.
    const ThemeTable table = {{1, {1, 0, 0}}, {2, {}}, {3, {2, 1}}};
    const std::string text = DataFileParser::formatThemeTable(table);
    EXPECT_EQ(text, "3\n3 1 0 0\n0\n2 2 1\n");
    ThemeTable back;
    std::string error;
    ASSERT_TRUE(DataFileParser::parseThemeTable(text, back, error)) << error;
    EXPECT_EQ(back, table);

    const std::vector<int> counts = {0, 4, 12};
    EXPECT_EQ(DataFileParser::formatItemCounts(counts), "3\n0 4 12\n");
    std::vector<int> countsBack;
    ASSERT_TRUE(DataFileParser::parseItemCounts(DataFileParser::formatItemCounts(counts), countsBack, error));
    EXPECT_EQ(countsBack, counts);
}
