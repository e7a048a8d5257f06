// Counting a battle from its trace lines.
#include "BattleTally.h"

#include <cstdlib>

namespace autoplay {

namespace {

// Where the value of `key` starts in `line`, or npos.
std::size_t valueAt(std::string_view line, std::string_view key)
{
    // The quotes and the colon are part of the search, so only a whole field name matches: asked
    // for wave, it looks for "wave": and passes over "waves":. The first match in the line counts.
    std::string quoted;
    quoted.reserve(key.size() + 3);
    quoted += '"';
    quoted += key;
    quoted += "\":";
    const std::size_t at = line.find(quoted);
    // The position may equal the line's length when nothing follows the colon, so the callers
    // compare it with the size before reading there.
    return at == std::string_view::npos ? at : at + quoted.size();
}

}  // namespace

long long traceNumber(std::string_view line, std::string_view key, long long fallback)
{
    const std::size_t at = valueAt(line, key);
    if (at == std::string_view::npos || at >= line.size()) return fallback;
    // strtoll needs a terminated string and a view has no terminator, so a short piece is copied.
    // 24 characters hold any long long, which takes at most 20 with its sign.
    const std::string digits(line.substr(at, 24));
    char* end = nullptr;
    const long long value = std::strtoll(digits.c_str(), &end, 10);
    // strtoll leaves `end` at the start when it finds no digits, as with a quoted value, and the
    // fallback is given then. A value of 3.7 gives 3.
    return end == digits.c_str() ? fallback : value;
}

double traceDecimal(std::string_view line, std::string_view key)
{
    const std::size_t at = valueAt(line, key);
    if (at == std::string_view::npos || at >= line.size()) return 0;
    const std::string digits(line.substr(at, 32));
    return std::strtod(digits.c_str(), nullptr);
}

std::string traceText(std::string_view line, std::string_view key)
{
    const std::size_t at = valueAt(line, key);
    // Only a quoted value counts as text: a number under this key gives "", as does a text whose
    // closing quote is missing.
    if (at == std::string_view::npos || at >= line.size() || line[at] != '"') return {};
    const std::size_t end = line.find('"', at + 1);
    return end == std::string_view::npos ? std::string() : std::string(line.substr(at + 1, end - at - 1));
}

std::string_view traceEvent(std::string_view line)
{
    // The value's opening quote belongs to the key, so the name starts right after the match. The
    // result points into `line` and holds only as long as the caller's text does.
    static constexpr std::string_view kKey = "\"event\":\"";
    const std::size_t at = line.find(kKey);
    if (at == std::string_view::npos) return {};
    const std::size_t start = at + kKey.size();
    const std::size_t end = line.find('"', start);
    return end == std::string_view::npos ? std::string_view() : line.substr(start, end - start);
}

void BattleTally::hear(std::string_view line)
{
    const std::string_view event = traceEvent(line);
    // The busiest events first: every shot and hit is traced.
    if (event == "shot_fired" || event == "enemy_spawned" || event == "enemy_killed") return;
    if (event == "hit") {
        const std::string by = traceText(line, "by");
        const double damage = traceDecimal(line, "damage");
        damageByKind[by] += damage;
        // A hit that carries obstacle_x counts in damageByKind only. 5 on an enemy and 3 on an
        // obstacle leave 8 there and 5 in enemyDamageByKind.
        if (line.find("\"obstacle_x\"") == std::string_view::npos) enemyDamageByKind[by] += damage;
        return;
    }
    if (event == "battle_started") {
        totalWaves = static_cast<int>(traceNumber(line, "waves"));
    } else if (event == "wave_begun") {
        waveReached = static_cast<int>(traceNumber(line, "wave"));
        // A line without "of" keeps the total that battle_started gave.
        totalWaves = static_cast<int>(traceNumber(line, "of", totalWaves));
    } else if (event == "coins_changed") {
        const int change = static_cast<int>(traceNumber(line, "change"));
        const std::string reason = traceText(line, "reason");
        // The reason is tested before the sign, or the opening coins and refunds would count as
        // earned. Changes of 450 (start), -100, 14 and 80 (sell) give startCoins 450, coinsSpent
        // 100, coinsEarned 14 and coinsRefunded 80.
        if (reason == "start")
            startCoins += change;
        else if (reason == "sell")
            coinsRefunded += change;
        else if (change < 0)
            coinsSpent -= change;
        else
            coinsEarned += change;
    } else if (event == "turret_built") {
        const std::string kind = traceText(line, "turret");
        const int price = static_cast<int>(traceNumber(line, "price"));
        // A price of 0, or none in the line, marks a free turret, which stays out of builtByKind
        // and spentByKind.
        if (price > 0) {
            ++builtByKind[kind];
            spentByKind[kind] += price;
        } else {
            ++freeTurrets;
            ++freeByKind[kind];
        }
    } else if (event == "turret_upgraded") {
        ++upgrades;
        spentByKind[traceText(line, "turret")] += static_cast<int>(traceNumber(line, "price"));
    } else if (event == "turret_sold") {
        ++sold;
        // Built for 100, upgraded for 180 and sold for 200, a turret leaves 80 spent on its kind.
        // A refund for a free turret can take the sum below zero.
        spentByKind[traceText(line, "turret")] -= static_cast<int>(traceNumber(line, "refund"));
    } else if (event == "prop_used") {
        ++propsUsed;
    } else if (event == "crop_health") {
        cropHealth = static_cast<int>(traceNumber(line, "health", cropHealth));
    } else if (event == "battle_won") {
        outcome = Outcome::WON;
        medal = static_cast<int>(traceNumber(line, "medal"));
        cropHealth = static_cast<int>(traceNumber(line, "crop_health", cropHealth));
        totalWaves = static_cast<int>(traceNumber(line, "waves", totalWaves));
        // A win means that all waves were reached, whatever the last wave_begun said.
        waveReached = totalWaves;
    } else if (event == "win-dialog" || event == "fail-dialog") {
        // The dialog comes after the outcome is known, and BattleSession::settle steps until this
        // flag is set.
        dialogShown = true;
        goldWon = static_cast<int>(traceNumber(line, "gold"));
    } else if (event == "battle_lost") {
        outcome = Outcome::LOST;
        cropHealth = 0;
        waveReached = static_cast<int>(traceNumber(line, "wave", waveReached));
    }
}

const char* outcomeName(BattleTally::Outcome outcome)
{
    // PLAYING leaves the switch for the name below it, so a battle cut short still gets a word in
    // the report.
    switch (outcome) {
    case BattleTally::Outcome::WON: return "won";
    case BattleTally::Outcome::LOST: return "lost";
    case BattleTally::Outcome::PLAYING: break;
    }
    return "unfinished";
}

}  // namespace autoplay
