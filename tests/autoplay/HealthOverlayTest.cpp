// Enemy health scaled for the headroom search: the battle must read the overlay's file as the
// shipped one with every base health times the factor, and nothing else changed.
#include "HealthOverlay.h"

#include "data/DataFileParser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A health file of 14 kinds: kind k has base health 10 (k + 1) and multipliers 1, 1.5, 2, ...
std::string healthFile(const char* separator = "\n")
{
    std::string text = "14";
    for (int kind = 0; kind < 14; ++kind) {
        text += separator + std::to_string(10 * (kind + 1));
        for (int i = 0; i < 30; ++i) text += " " + std::to_string(1 + 0.5 * i).substr(0, 4);
    }
    return text + "\n";
}

TEST(HealthOverlay, ScalesEveryBaseHealthAndKeepsTheMultipliers)
{
    for (const char* separator : {"\n", " ", "\r\n"}) {  // records need not stand one to a line
        for (double factor : {0.5, 1.0, 2.75}) {
            std::string error;
            const std::optional<std::string> scaled = autoplay::scaleHealthText(healthFile(separator), factor, error);
            ASSERT_TRUE(scaled) << error;
            EnemyHealthTable table;
            ASSERT_TRUE(DataFileParser::parseEnemyHealth(*scaled, table, error)) << error;
            ASSERT_EQ(table.records, 14);
            for (int kind = 0; kind < 14; ++kind) {
                EXPECT_FLOAT_EQ(table.baseHP[kind], static_cast<float>(10 * (kind + 1) * factor))
                    << "kind " << kind << " at x" << factor;
                ASSERT_EQ(table.enhanceRate[kind].size(), 30u);
                EXPECT_FLOAT_EQ(table.enhanceRate[kind][0], 1.0f);
                EXPECT_FLOAT_EQ(table.enhanceRate[kind][29], 15.5f);
            }
        }
    }
}

TEST(HealthOverlay, RefusesWhatIsNoHealthFile)
{
    const std::string whole = healthFile();
    for (const std::string& text : {std::string(), std::string("14\n"), whole.substr(0, whole.size() / 2),
                                    std::string("3\n1 2 3\n"), std::string("fourteen\n")}) {
        std::string error;
        EXPECT_FALSE(autoplay::scaleHealthText(text, 2.0, error)) << text.substr(0, 40);
        EXPECT_FALSE(error.empty());
    }
}

TEST(HealthOverlay, NamesTheMapsFileAsTheBattleAsksForIt)
{
    EXPECT_EQ(autoplay::healthFileName(2, 19), "subject/subject2/txt/enemyHP19.txt");
}

}  // namespace
