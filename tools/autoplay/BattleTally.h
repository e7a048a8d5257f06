// What one battle came to, counted from the battle's own trace events as they are written: the
// outcome, the crop, the waves, the coins and the turrets. The report is made from nothing else.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace autoplay {

// The field `key` of one trace line: its number, or its text without the quotes. A line without
// the field gives `fallback` / "".
long long traceNumber(std::string_view line, std::string_view key, long long fallback = 0);
std::string traceText(std::string_view line, std::string_view key);
double traceDecimal(std::string_view line, std::string_view key);
// The line's event name.
std::string_view traceEvent(std::string_view line);

class BattleTally {
public:
    enum class Outcome { PLAYING, WON, LOST };

    // One trace line of the battle, in the order written.
    void hear(std::string_view line);

    Outcome outcome = Outcome::PLAYING;
    int medal = 0;
    int cropHealth = 10;
    int waveReached = 0;
    int totalWaves = 0;
    int startCoins = 0;
    int coinsEarned = 0;  // kills and obstacles
    int coinsRefunded = 0;
    int coinsSpent = 0;  // building and upgrading
    int upgrades = 0;
    int sold = 0;
    int propsUsed = 0;
    int freeTurrets = 0;
    bool dialogShown = false;  // the win or fail dialog after the end
    int goldWon = 0;           // what the win dialog credited
    std::map<std::string, int> builtByKind;      // paid turrets by kind name
    std::map<std::string, double> damageByKind;  // dealt to enemies and obstacles, by turret kind name
    // What each kind earned its coins with: damage on enemies only, and the coins its builds and
    // upgrades cost less what selling it gave back. A kind that also stood free on the map lands
    // damage nobody paid for, so freeByKind counts those.
    std::map<std::string, double> enemyDamageByKind;
    std::map<std::string, int> spentByKind;
    std::map<std::string, int> freeByKind;
};

const char* outcomeName(BattleTally::Outcome outcome);

}  // namespace autoplay
