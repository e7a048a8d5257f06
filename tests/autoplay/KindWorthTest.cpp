// Damage per coin by kind over the battles' lines, and the report naming the kinds out of share.
#include "KindWorth.h"

#include <gtest/gtest.h>

namespace {

std::string battle(const std::string& strategy, const std::string& damage, const std::string& spent,
                   const std::string& free = "", const std::string& factor = "")
{
    return R"({"theme":1,"map":4,"strategy":")" + strategy + R"(","outcome":"won","enemy_damage":{)" + damage +
           R"(},"spent":{)" + spent + R"(},"free":{)" + free + "}" + factor + "}";
}

TEST(KindWorth, SumsDamageAndCoinsPerKindOverTheBattlesThatPaidForIt)
{
    const std::vector<std::string> lines = {
        battle("greedy", R"("gourd":1000.0,"arrow":300.0)", R"("gourd":100,"arrow":140)"),
        battle("greedy", R"("gourd":500.0)", R"("gourd":300)"),
        // The arrow stood free here: its damage cost nothing, so the battle is not the arrow's.
        battle("greedy", R"("gourd":100.0,"arrow":900.0)", R"("gourd":100,"arrow":140)", R"("arrow":1)"),
        // Played at another health while the headroom was searched.
        battle("greedy", R"("gourd":9000.0)", R"("gourd":100)", "", R"(,"health_factor":2.000)"),
        battle("human", R"("snowflake":50.0)", R"("snowflake":240)"),
        // Sold for all it cost: nothing spent, nothing to weigh.
        battle("human", R"("rocket":10.0)", R"("rocket":0)"),
    };
    const std::vector<autoplay::KindWorth> worth = autoplay::kindWorth(lines);
    ASSERT_EQ(worth.size(), 3u);
    EXPECT_EQ(worth[0].strategy + "/" + worth[0].kind, "greedy/arrow");
    EXPECT_EQ(worth[0].battles, 1);
    EXPECT_DOUBLE_EQ(worth[0].perCoin(), 300.0 / 140);
    EXPECT_EQ(worth[1].kind, "gourd");
    EXPECT_EQ(worth[1].battles, 3);
    EXPECT_EQ(worth[1].coins, 500);
    EXPECT_DOUBLE_EQ(worth[1].damage, 1600);
    EXPECT_EQ(worth[2].kind, "snowflake");
    EXPECT_TRUE(worth[2].slowing);
}

TEST(KindWorth, TheTableNamesTheDamageKindsOutOfTheirShareOfTheMedian)
{
    auto kind = [](const char* name, double perCoin) {
        autoplay::KindWorth w;
        w.strategy = "greedy";
        w.kind = name;
        w.slowing = autoplay::isSlowingKind(name);
        w.battles = 1;
        w.coins = 100;
        w.damage = perCoin * 100;
        return w;
    };
    // Median of the damage kinds 4, 5, 6 is 5: 2.9 (0.58x) and 8.1 (1.62x) are out, 3.1 and 7.9 in;
    // the snowflake's tiny damage is its slow's business.
    const std::string table = autoplay::kindWorthTable({kind("gourd", 4), kind("arrow", 5), kind("toxic", 6),
                                                        kind("clover", 3.1), kind("octopus", 7.9),
                                                        kind("bubble", 0.1)});
    EXPECT_EQ(table.find("out of their share"), std::string::npos) << table;
    const std::string unfair = autoplay::kindWorthTable({kind("gourd", 4), kind("arrow", 5), kind("toxic", 6),
                                                         kind("clover", 2.9), kind("rocket", 8.1),
                                                         kind("snowflake", 0.1)});
    EXPECT_NE(unfair.find("greedy: clover lands 0.58x"), std::string::npos) << unfair;
    EXPECT_NE(unfair.find("greedy: rocket lands 1.62x"), std::string::npos) << unfair;
    EXPECT_EQ(unfair.find("snowflake lands"), std::string::npos) << unfair;
}

}  // namespace
