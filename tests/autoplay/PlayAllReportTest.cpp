// The report of --all: the headroom search on a made-up map whose true limit is known, and the
// per-map summary and faults read back from a few battles' lines.
#include "PlayAll.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Plays a map as a plain yes or no on the factor, so the true limit is known and the search can be
// held to it. The limits run from below the least factor (0.1) to above the greatest (20), where
// only the ends of the range can be the answer.
TEST(HeadroomSearch, FindsTheLimitWithinFivePerCentAskingAtTheShippedHealthFirst)
{
    struct Case {
        double limit;     // the map is held at every factor up to this one
        double expected;  // 0: nothing held; otherwise the search ends in (limit / 1.1, limit]
    };
    const Case cases[] = {
        {0.1, 0},   {0.25, 0.25}, {0.3, 0.3}, {0.99, 0.99}, {1.0, 1.0},
        {1.37, 1.37}, {2.0, 2.0}, {4.5, 4.5}, {7.9, 7.9},  {8.0, 8.0}, {20, autoplay::kMostFactor},
    };
    for (const Case& c : cases) {
        std::vector<double> asked;
        const double found = autoplay::searchHeadroom([&](double factor) {
            asked.push_back(factor);
            // The tiny slack counts a factor that rounding put just above the limit as held;
            // without it a limit such as 0.25 or 8.0, asked at exactly that value, could read as
            // lost.
            return factor <= c.limit + 1e-12;
        });
        ASSERT_FALSE(asked.empty());
        EXPECT_DOUBLE_EQ(asked.front(), 1.0) << "limit " << c.limit;
        if (c.expected == 0) {
            // With nothing held the answer is exactly 0, so the lower bound below, which wants a
            // result above 0, must not be asked.
            EXPECT_EQ(found, 0) << "limit " << c.limit;
            continue;
        }
        EXPECT_LE(found, c.expected + 1e-9) << "limit " << c.limit;
        EXPECT_GT(found, c.expected / autoplay::kFactorPrecision) << "limit " << c.limit;
        // Every factor asked must stay within the search's range, even when the limit lies outside
        // it: a limit of 20 must not send the search past the greatest factor.
        for (double factor : asked)
            EXPECT_TRUE(factor >= autoplay::kLeastFactor - 1e-9 && factor <= autoplay::kMostFactor + 1e-9)
                << "limit " << c.limit << " asked " << factor;
    }
}

// The wins needed are nine tenths of the seeds, rounded up: 11 seeds give 9.9 and need 10, 26 give
// 23.4 and need 24. Ten and twenty come out whole, at 9 and 18, and must not be pushed up by one.
TEST(HeadroomSearch, NinetyPerCentOfTheSeedsHoldAMap)
{
    struct Case {
        int seeds, wins;
    };
    for (const Case& c : {Case{1, 1}, Case{3, 3}, Case{10, 9}, Case{11, 10}, Case{20, 18}, Case{26, 24}})
        EXPECT_EQ(autoplay::winsToHold(c.seeds), c.wins) << c.seeds << " seeds";
}

// One battle's line as the worker writes it (only the fields the summary reads).
std::string battle(int theme, int map, const std::string& strategy, long seed, const std::string& outcome, int crop,
                   const std::string& turrets = "", const std::string& extra = "")
{
    // `turrets` is the inside of the JSON object, without braces, and `extra` must bring its own
    // leading comma. Each line offers gourd and rocket, so a greedy battle that builds only one of
    // them leaves the other to be named as a fault. The wave is 10 for a win and 6 for any other
    // outcome.
    return "{\"theme\":" + std::to_string(theme) + ",\"map\":" + std::to_string(map) + ",\"strategy\":\"" + strategy +
           "\",\"seed\":" + std::to_string(seed) + ",\"outcome\":\"" + outcome +
           "\",\"crop_health\":" + std::to_string(crop) + ",\"wave\":" + (outcome == "won" ? "10" : "6") +
           ",\"waves\":10,\"turrets\":{" + turrets + "},\"offered\":[\"gourd\",\"rocket\"]" + extra + "}";
}

TEST(PlayAllReport, SummarizesEachMapAtTheShippedHealthOnly)
{
    // A line at factor 1.000 still counts as shipped health, so seed 5 is the fifth battle played:
    // four wins, with crops of 7, 0, 3, 9 and 2. The plane must stay out of the kinds built, as
    // only a battle at factor 2 has it.
    const std::vector<std::string> lines = {
        battle(1, 4, "human", 1, "won", 7, "\"gourd\":3"),
        battle(1, 4, "human", 2, "lost", 0, "\"rocket\":1"),
        battle(1, 4, "human", 3, "won", 3, "\"gourd\":1"),
        battle(1, 4, "human", 4, "won", 9, ""),
        // Battles of the search at other health do not count for the win rate or the crops.
        battle(1, 4, "human", 1, "lost", 0, "\"plane\":1", ",\"health_factor\":2.000"),
        battle(1, 4, "human", 2, "won", 1, "", ",\"health_factor\":0.500"),
        battle(1, 4, "human", 5, "won", 2, "", ",\"health_factor\":1.000"),
        "{\"theme\":1,\"map\":4,\"strategy\":\"human\",\"headroom\":1.414}",
        battle(1, 4, "idle", 1, "lost", 0),
        battle(1, 2, "human", 1, "won", 10),
    };
    const std::vector<autoplay::MapSummary> maps = autoplay::summarize(lines);
    ASSERT_EQ(maps.size(), 2u);
    EXPECT_EQ(maps[0].map, 2) << "in map order";
    const autoplay::MapSummary& m = maps[1];
    const autoplay::StrategyRow* human = m.row("human");
    ASSERT_NE(human, nullptr);
    EXPECT_EQ(human->played, 5);
    EXPECT_EQ(human->wins, 4);
    EXPECT_EQ(human->leastCrop, 0) << "a loss keeps no crop";
    EXPECT_EQ(human->medianCrop, 3);  // of 0, 2, 3, 7, 9
    EXPECT_DOUBLE_EQ(human->headroom, 1.414);
    EXPECT_EQ(human->kindsBuilt, (std::vector<std::string>{"gourd", "rocket"}));
    EXPECT_EQ(m.row("idle"), nullptr) << "idle is its own column";
    EXPECT_TRUE(m.idlePlayed);
    EXPECT_TRUE(m.idleLost);
    EXPECT_EQ(m.idleWave, 6);
    EXPECT_EQ(m.waves, 10);
    // A map without a headroom line reads -1, which keeps it apart from the 0 that the search
    // returns when no factor held.
    EXPECT_EQ(maps[0].row("human")->headroom, -1) << "not searched";
}

TEST(PlayAllReport, NamesEveryFault)
{
    struct Case {
        const char* what;
        std::vector<std::string> lines;
        std::string fault;  // "" for none
    };
    // The two coin cases sit either side of the threshold: 500 + 3000 + 100 - 1599 leaves 2001, a
    // fault, while spending 1600 leaves exactly 2000, which is allowed. Both build gourd and
    // rocket, so that the fault about unbuilt kinds stays out of the second one's report.
    const std::vector<Case> cases = {
        {"a fair map", {battle(2, 5, "human", 1, "won", 5, "\"gourd\":1,\"rocket\":1"), battle(2, 5, "idle", 1, "lost", 0)}, ""},
        {"too few wins",
         {battle(2, 5, "human", 1, "won", 5), battle(2, 5, "human", 2, "lost", 0)},
         "2-5: human won 1/2, under 90 %"},
        {"idle wins from 1-3 on", {battle(1, 3, "idle", 1, "won", 2)}, "1-3: idle won"},
        {"idle may win 1-2", {battle(1, 2, "idle", 1, "won", 2)}, ""},
        {"a battle that never ended",
         {battle(3, 1, "greedy", 4, "timeout", 0, "", ",\"error\":\"map 3-1 seed 4 ran past 100 frames\"")},
         "3-1: greedy seed 4: map 3-1 seed 4 ran past 100 frames"},
        {"greedy's coins pile up",
         {battle(2, 6, "greedy", 1, "won", 5, "\"gourd\":1,\"rocket\":1",
                 ",\"coins_start\":500,\"coins_earned\":3000,\"coins_refunded\":100,\"coins_spent\":1599")},
         "2-6: greedy left 2001 coins unspent, over 2000"},
        {"greedy spends nearly all",
         {battle(2, 6, "greedy", 1, "won", 5, "\"gourd\":1,\"rocket\":1",
                 ",\"coins_start\":500,\"coins_earned\":3000,\"coins_refunded\":100,\"coins_spent\":1600")},
         ""},
        {"a kind greedy never built",
         {battle(4, 1, "greedy", 1, "won", 5, "\"gourd\":2")},
         "theme 4: greedy built no rocket on any map"},
    };
    for (const Case& c : cases) {
        const std::string table = autoplay::reportTable(autoplay::summarize(c.lines));
        if (c.fault.empty())
            EXPECT_NE(table.find("no faults"), std::string::npos) << c.what << "\n" << table;
        else
            EXPECT_NE(table.find("  " + c.fault + "\n"), std::string::npos) << c.what << "\n" << table;
    }
}

}  // namespace
