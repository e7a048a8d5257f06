// The battle's report counted from its trace lines.
#include "BattleTally.h"

#include <gtest/gtest.h>

namespace {

// The lines are heard one at a time in frame order, and the tally adds them up as it goes. The
// expectations below can each be worked out by hand from these lines.
TEST(BattleTally, CountsCoinsTurretsAndTheOutcomeFromTheTrace)
{
    autoplay::BattleTally tally;
    for (const char* line : {
             R"({"frame":1,"event":"battle_started","theme":1,"level":3,"waves":6,"obstacles":2})",
             R"({"frame":1,"event":"coins_changed","coins":550,"change":550,"reason":"start"})",
             R"({"frame":9,"event":"turret_built","turret":"gourd","type":0,"column":3,"row":2,"price":100})",
             R"({"frame":9,"event":"coins_changed","coins":450,"change":-100,"reason":"build"})",
             R"({"frame":10,"event":"turret_built","turret":"arrow","type":13,"column":4,"row":2,"price":0})",
             R"({"frame":20,"event":"wave_begun","wave":2,"of":6})",
             R"({"frame":30,"event":"hit","enemy":1,"by":"gourd","kind":"BulletGourd","damage":22.500})",
             R"({"frame":31,"event":"coins_changed","coins":465,"change":15,"reason":"enemy"})",
             R"({"frame":32,"event":"coins_changed","coins":505,"change":40,"reason":"obstacle"})",
             R"({"frame":40,"event":"turret_upgraded","turret":"gourd","level":2,"price":180})",
             R"({"frame":40,"event":"coins_changed","coins":325,"change":-180,"reason":"upgrade"})",
             R"({"frame":45,"event":"hit","obstacle_x":5,"obstacle_y":1,"type":2,"by":"gourd","kind":"BulletGourd","damage":10.000})",
             R"({"frame":46,"event":"hit","enemy":2,"by":"arrow","kind":"BulletArrow","damage":5.000})",
             R"({"frame":50,"event":"turret_sold","turret":"gourd","level":2,"refund":80})",
             R"({"frame":50,"event":"coins_changed","coins":405,"change":80,"reason":"sell"})",
             R"({"frame":60,"event":"crop_health","health":8,"reason":"eaten"})",
             R"({"frame":70,"event":"battle_won","medal":2,"crop_health":8,"waves":6})",
         })
        tally.hear(line);
    EXPECT_EQ(tally.outcome, autoplay::BattleTally::Outcome::WON);
    EXPECT_EQ(tally.medal, 2);
    EXPECT_EQ(tally.cropHealth, 8);
    // The last wave_begun line said 2, so the 6 comes from the won battle, which has been through
    // all its waves.
    EXPECT_EQ(tally.waveReached, 6);
    EXPECT_EQ(tally.startCoins, 550);
    // 15 for the enemy and 40 for the obstacle make 55. The starting 550 and the refund of 80 also
    // raise the coins but are not earnings.
    EXPECT_EQ(tally.coinsEarned, 55);
    // 100 for building and 180 for the upgrade. The sale does not lower this sum; it is kept apart
    // as the refund.
    EXPECT_EQ(tally.coinsSpent, 280);
    EXPECT_EQ(tally.coinsRefunded, 80);
    EXPECT_EQ(tally.upgrades, 1);
    EXPECT_EQ(tally.freeTurrets, 1);
    // The arrow turret was built at price 0, so it counts as free and must not appear among the
    // built ones.
    EXPECT_EQ(tally.builtByKind, (std::map<std::string, int>{{"gourd", 1}}));
    // All damage counts here: 22.5 on an enemy and 10 on an obstacle.
    EXPECT_DOUBLE_EQ(tally.damageByKind["gourd"], 32.5);
    // Per coin, a kind counts only its hits on enemies and what it cost net of its sale.
    EXPECT_EQ(tally.enemyDamageByKind, (std::map<std::string, double>{{"arrow", 5.0}, {"gourd", 22.5}}));
    // 100 to build plus 180 to upgrade less the 80 refunded leaves 200. The arrow cost nothing and
    // so has no entry at all, which the comparison of whole maps checks.
    EXPECT_EQ(tally.spentByKind, (std::map<std::string, int>{{"gourd", 200}}));
    EXPECT_EQ(tally.freeByKind, (std::map<std::string, int>{{"arrow", 1}}));
}

// No battle_started line is heard, so the total of 8 waves must come from the later lines. Nor is
// there a crop_health line, and the health of a lost battle still reads 0.
TEST(BattleTally, ALostBattleKeepsTheWaveItReached)
{
    autoplay::BattleTally tally;
    tally.hear(R"({"frame":20,"event":"wave_begun","wave":3,"of":8})");
    tally.hear(R"({"frame":90,"event":"battle_lost","wave":3,"of":8})");
    EXPECT_EQ(tally.outcome, autoplay::BattleTally::Outcome::LOST);
    EXPECT_EQ(tally.waveReached, 3);
    EXPECT_EQ(tally.totalWaves, 8);
    EXPECT_EQ(tally.cropHealth, 0);
}

// The line is chosen to mislead a plain text search: coins is a key, but also the beginning of the
// event's value coins_changed. The number must come from the key, with its minus sign.
TEST(TraceFields, ReadNumbersAndTextsAndAnswerTheFallbackForMissingOnes)
{
    const char* line = R"({"frame":7,"event":"coins_changed","coins":-5,"change":12,"reason":"enemy"})";
    EXPECT_EQ(autoplay::traceEvent(line), "coins_changed");
    EXPECT_EQ(autoplay::traceNumber(line, "coins"), -5);
    EXPECT_EQ(autoplay::traceNumber(line, "missing", 42), 42);
    // The fallback covers a value of the wrong type as well as a missing key. For texts the answer
    // in that case is the empty string.
    EXPECT_EQ(autoplay::traceNumber(line, "reason", 3), 3);  // a text is no number
    EXPECT_EQ(autoplay::traceText(line, "reason"), "enemy");
    EXPECT_EQ(autoplay::traceText(line, "coins"), "");
}

}  // namespace
