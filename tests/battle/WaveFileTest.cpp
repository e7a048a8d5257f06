// The wave file: what a playable list is, and the one-line fault of each unplayable one.
#include "battle/WaveFile.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

// Passes wave lists as literal text to parseWaveFile and checks both outcomes: waves keyed by
// their number, or a false return with a fault text and no waves left. The accepted texts cover
// odd whitespace and the longest list, the refused ones a single fault each.
TEST(WaveFileTest, ReadsWavesInOrderWhateverTheWhitespace)
{
    WaveList list;
    std::string error;
    // The leading 2 is the number of waves; each wave is then its enemy count and that many types,
    // so the second 3 takes 2 2 8 across the tab and the CRLF. Reading ends there, so the 99
    // raises no fault.
    ASSERT_TRUE(parseWaveFile("2 3 1 1 1\n3\t2 2\r\n8 99 junk after the last wave", list, error)) << error;
    ASSERT_EQ(list.waves.size(), 2u);
    EXPECT_EQ(list.waves[1], (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(list.waves[2], (std::vector<int>{2, 2, 8}));
    // One wave for each multiplier of the health file, and no more.
    std::string thirty = "30";
    for (int wave = 1; wave <= 30; ++wave) thirty += " 1 1";
    ASSERT_TRUE(parseWaveFile(thirty, list, error)) << error;
    EXPECT_EQ(list.waves.size(), 30u);
}

TEST(WaveFileTest, RefusesUnplayableListsWithTheirFault)
{
    struct Case {
        const char* text;
        const char* fault;
    };
    const Case cases[] = {
        {"", "ends before the number of waves"},
        {"0", "no waves"},
        {"-2 1 1", "no waves"},
        {"2 1 1 0", "wave 2 has no enemies"},
        {"1 2 5", "ends before enemy 2 of wave 1"},
        {"1 1 53", "enemy type 53, outside 1..52"},
        {"1 1 0", "enemy type 0, outside 1..52"},
        {"1 2 1 x7", "'x7' is not a number"},
        {"1.5 1 1", "'1.5' is not a number"},
    };
    std::string thirtyOne = "31";
    for (int wave = 1; wave <= 31; ++wave) thirtyOne += " 1 1";
    const std::string thirtyOneFault = "31 waves; the enemy-health file holds multipliers for 30";
    std::vector<Case> all(std::begin(cases), std::end(cases));
    // Case holds bare pointers, so both strings must stay alive and unchanged until the loop ends.
    all.push_back({thirtyOne.c_str(), thirtyOneFault.c_str()});
    for (const Case& c : all) {
        WaveList list;
        // Planted so that the empty check below also proves clearing for text refused before its
        // first wave.
        list.waves[9] = {1};
        std::string error;
        EXPECT_FALSE(parseWaveFile(c.text, list, error)) << c.text;
        EXPECT_NE(error.find(c.fault), std::string::npos) << c.text << " -> " << error;
        EXPECT_TRUE(list.waves.empty()) << "a refused file leaves no half-read waves: " << c.text;
    }
}

}  // namespace
