// Damage per coin by kind, read back from the battles' lines.
#include "KindWorth.h"

#include "BattleTally.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <sstream>

namespace autoplay {

namespace {

// The pairs of a line's `key` object: {"gourd":12.5,"arrow":3}.
std::map<std::string, double> numbersIn(const std::string& line, const std::string& key)
{
    std::map<std::string, double> values;
    // The quotes and the brace are part of the search, so a longer key ending in the same word, or
    // a key whose value is no object, does not match.
    const std::string head = "\"" + key + "\":{";
    const std::size_t start = line.find(head);
    if (start == std::string::npos) return values;
    // The first closing brace ends the object, so its values must be plain numbers, not objects.
    const std::size_t end = line.find('}', start);
    std::size_t at = start + head.size();
    while (at < end) {
        const std::size_t quote = line.find('"', at);
        if (quote == std::string::npos || quote >= end) break;
        const std::size_t closing = line.find('"', quote + 1);
        if (closing == std::string::npos || closing + 2 > end) break;
        // Skips the closing quote and the colon: in "gourd":12.5 the quote is at 6 and the number
        // starts at 8. strtod stops by itself at the comma or brace.
        values[line.substr(quote + 1, closing - quote - 1)] = std::strtod(line.c_str() + closing + 2, nullptr);
        at = closing + 1;
    }
    return values;
}

bool isShippedHealth(const std::string& line)
{
    // A line that names no factor counts as shipped health; the tolerance allows for a factor of 1
    // printed as a decimal.
    return line.find("\"health_factor\":") == std::string::npos || std::fabs(traceDecimal(line, "health_factor") - 1) < 1e-6;
}

}  // namespace

bool isSlowingKind(const std::string& kind)
{
    // The skull's rare stop rides on its damage; these four are built for their slow.
    static const std::set<std::string> kSlowing = {"bubble", "snowflake", "mushroom", "snowball"};
    return kSlowing.count(kind) > 0;
}

std::vector<KindWorth> kindWorth(const std::vector<std::string>& lines)
{
    // The ordered key groups the result by strategy, then by kind, both alphabetically.
    std::map<std::pair<std::string, std::string>, KindWorth> byKind;
    for (const std::string& line : lines) {
        if (!isShippedHealth(line) || line.find("\"spent\":{") == std::string::npos) continue;
        const std::string strategy = traceText(line, "strategy");
        const std::map<std::string, double> damage = numbersIn(line, "enemy_damage"), spent = numbersIn(line, "spent"),
                                            free = numbersIn(line, "free");
        for (const auto& [kind, coins] : spent) {
            // Coins can be zero or less once sales are taken off, and such a battle has no price
            // to weigh the damage against.
            if (coins <= 0 || free.count(kind)) continue;
            KindWorth& w = byKind[{strategy, kind}];
            w.strategy = strategy;
            w.kind = kind;
            w.slowing = isSlowingKind(kind);
            ++w.battles;
            w.coins += static_cast<long long>(coins);
            // A kind that was paid for but landed nothing still counts its coins, which lowers its
            // damage per coin as it should.
            const auto landed = damage.find(kind);
            if (landed != damage.end()) w.damage += landed->second;
        }
    }
    std::vector<KindWorth> out;
    for (const auto& [key, w] : byKind) out.push_back(w);
    return out;
}

std::string kindWorthTable(const std::vector<KindWorth>& worth)
{
    std::ostringstream table;
    table << "strategy  kind            battles  coins      damage/coin  x median\n";
    std::vector<std::string> faults;
    std::map<std::string, std::vector<const KindWorth*>> byStrategy;
    for (const KindWorth& w : worth) byStrategy[w.strategy].push_back(&w);
    for (const auto& [strategy, kinds] : byStrategy) {
        // Only damage kinds make the median; slowing kinds are still listed with their share of
        // it, but are not judged.
        std::vector<double> damageKinds;
        for (const KindWorth* w : kinds)
            if (!w->slowing) damageKinds.push_back(w->perCoin());
        std::sort(damageKinds.begin(), damageKinds.end());
        double median = 0;
        if (!damageKinds.empty()) {
            const std::size_t half = damageKinds.size() / 2;
            // An even count takes the mean of the middle two: 2, 4, 6 and 10 give 5.
            median = damageKinds.size() % 2 ? damageKinds[half] : (damageKinds[half - 1] + damageKinds[half]) / 2;
        }
        for (const KindWorth* w : kinds) {
            // Without a median above zero the shares read 0, and the check below names no kind.
            const double share = median > 0 ? w->perCoin() / median : 0;
            char row[160];
            std::snprintf(row, sizeof row, "%-9s %-15s %-8d %-10lld %-12.2f %.2f%s\n", strategy.c_str(), w->kind.c_str(),
                          w->battles, w->coins, w->perCoin(), share, w->slowing ? " (slows)" : "");
            table << row;
            // With a median of 5 damage per coin, a kind at 2 has share 0.40 and one at 9 has
            // 1.80; both are named, while one at 6 passes.
            if (!w->slowing && median > 0 && (share < kLeastWorthShare || share > kMostWorthShare)) {
                char fault[160];
                std::snprintf(fault, sizeof fault, "%s: %s lands %.2fx the median kind's damage per coin", strategy.c_str(),
                              w->kind.c_str(), share);
                faults.push_back(fault);
            }
        }
    }
    // Faults are gathered across all strategies and come after the last row, each with its
    // strategy in front.
    table << "\n" << (faults.empty() ? "every damage kind within its share\n" : "kinds out of their share:\n");
    for (const std::string& fault : faults) table << "  " << fault << "\n";
    return table.str();
}

}  // namespace autoplay
