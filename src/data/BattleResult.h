// How a battle ended, as the map hands it over, and the one place that records it: the harvest,
// the medal, the next map opened and the gold a win pays, saved together once.
#pragma once

class GameGlobal;

struct BattleResult {
    enum class Outcome { WON, LOST };
    // A win pays this much gold for each of its two marks (crop untouched, obstacles cleared).
    static constexpr int kGoldPerMark = 5;

    Outcome outcome = Outcome::LOST;
    int medal = 0;  // 0 none .. GameGlobal::kBestMedal; a loss earns none
    bool cropUntouched = false;
    bool obstaclesCleared = false;
    // The harvest was won during the battle (every obstacle cleared): it counts for the level
    // whatever the outcome.
    bool harvest = false;
    int gold = 0;  // what the win pays; a loss pays nothing

    static int goldFor(bool cropUntouched, bool obstaclesCleared);
    static BattleResult won(int medal, bool cropUntouched, bool obstaclesCleared, bool harvest);
    static BattleResult lost(bool cropUntouched, bool obstaclesCleared, bool harvest);
};

// Records `result` for the current theme and level of `global`: the harvest and the medal, then
// after a win the next map opens. The progression is saved once, then the gold is credited, so
// that the battle's journal, ended after this, never leaves a won battle unpaid.
void recordBattleResult(GameGlobal& global, const BattleResult& result);
