// The campaign's shop rule and its table of attempts per map.
#include "Campaign.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Ten gold are held back for each map still to buy, and only the rest may be spent. With 23 gold
// and two maps, 3 are left, which just pays for the heal at 3; with 22 only 2 are left and nothing
// is bought.
TEST(Campaign, KeepsGoldForTheShutCollectionMapsAndBuysTheFirstPropItLacks)
{
    // The shop's order: heal, attack speed, freeze, tornado, bomb.
    const int prices[5] = {3, 4, 5, 6, 8};
    // The pick is an index into prices, or -1 when nothing is to be bought. A held entry of 0
    // marks a prop that is lacking. A price equal to the gold left can be paid: 6 gold buy the
    // prop at 6.
    struct Case {
        const char* what;
        int gold, mapsToBuy;
        int held[5];
        int pick;
    };
    const Case cases[] = {
        {"nothing held, gold enough", 10, 0, {0, 0, 0, 0, 0}, 0},
        {"heal held: the next one", 10, 0, {1, 0, 0, 0, 0}, 1},
        {"gold kept for two maps", 23, 2, {0, 0, 0, 0, 0}, 0},
        {"gold kept leaves too little", 22, 2, {0, 0, 0, 0, 0}, -1},
        {"only a dear one is lacking, and too dear", 7, 0, {1, 1, 1, 1, 0}, -1},
        {"a cheaper lacking one before a dearer", 6, 0, {1, 1, 0, 0, 0}, 2},
        {"skips a lacking one it cannot pay for", 6, 0, {1, 1, 1, 0, 0}, 3},
        {"everything held", 100, 0, {1, 1, 1, 1, 1}, -1},
        {"no gold", 0, 0, {0, 0, 0, 0, 0}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(autoplay::campaignPropToBuy(c.gold, c.mapsToBuy, 10, c.held, prices), c.pick) << c.what;
}

// Builds one report line by hand. The strategy and the gold are fixed, which is why the message
// about a shut map below expects gold 4.
std::string mapLine(long seed, int theme, int map, const std::string& outcome, int attempts)
{
    return "{\"campaign_seed\":" + std::to_string(seed) + ",\"theme\":" + std::to_string(theme) +
           ",\"map\":" + std::to_string(map) + ",\"strategy\":\"human\",\"outcome\":\"" + outcome +
           "\",\"attempts\":" + std::to_string(attempts) + ",\"gold\":4}";
}

// The table's row of `map` ("1-2    ...").
std::string rowOf(const std::string& table, const std::string& map)
{
    // The newline before and the space after the name pin the match to a whole row label; without
    // the space, 1-1 would also match 1-10. A row on the table's first line would not be found.
    const std::size_t at = table.find("\n" + map + " ");
    if (at == std::string::npos) return "";
    return table.substr(at + 1, table.find('\n', at + 1) - at - 1);
}

// After the map's name and its attempts figure comes one column per seed: the number of attempts
// for a won map, X for a lost one, S for a shut one, and a dot where that campaign has no line for
// the map.
TEST(Campaign, TablesTheAttemptsPerMapAndNamesEveryCampaignThatStopped)
{
    const std::vector<std::string> lines = {
        mapLine(1, 1, 1, "won", 1), mapLine(1, 1, 2, "won", 2), mapLine(1, 1, 3, "won", 3),
        mapLine(2, 1, 1, "won", 1), mapLine(2, 1, 2, "lost", 3),
        mapLine(3, 1, 1, "won", 1), mapLine(3, 1, 2, "won", 1), mapLine(3, 1, 3, "shut", 0),
    };
    // The seeds are passed separately from the lines, so seed 4, which reported nothing, still
    // gets its column and its message.
    const std::string table = autoplay::campaignTable(lines, {1, 2, 3, 4});
    EXPECT_EQ(rowOf(table, "1-1"), "1-1    1    1 1 1 .");
    // Only won maps count towards the second figure: seed 2 lost after 3 attempts, yet the figure
    // is the 2 that seed 1 needed.
    EXPECT_EQ(rowOf(table, "1-2"), "1-2    2    2 X 1 .") << "the most attempts a won map took";
    EXPECT_EQ(rowOf(table, "1-3"), "1-3    3    3 . S .");
    EXPECT_NE(table.find("  seed 2: map 1-2 lost after 3 attempts\n"), std::string::npos) << table;
    EXPECT_NE(table.find("  seed 3: map 1-3 stayed shut (gold 4)\n"), std::string::npos) << table;

    // Seed 1 won its last reported map, but that is not the end of the game, so the silence after
    // it has to be named. A lost or shut map explains the stop by itself.
    EXPECT_NE(table.find("  seed 1: ended after map 1-3 without a report\n"), std::string::npos) << table;
    EXPECT_NE(table.find("  seed 4: ended before its first map without a report\n"), std::string::npos) << table;
    EXPECT_EQ(table.find("seed 2: ended"), std::string::npos) << "seed 2 said why it stopped";

    std::vector<std::string> whole;
    // Four themes of 20 maps make a complete campaign of 80 wins. The attempts run from 1 to 3, so
    // needing retries does not keep a campaign from counting as won throughout.
    for (int theme = 1; theme <= 4; ++theme)
        for (int map = 1; map <= 20; ++map) whole.push_back(mapLine(7, theme, map, "won", 1 + map % 3));
    const std::string clean = autoplay::campaignTable(whole, {7});
    EXPECT_NE(clean.find("every campaign won every map"), std::string::npos) << clean;
    EXPECT_NE(autoplay::campaignTable({}, {}).find("no campaign reported"), std::string::npos);
}

}  // namespace
