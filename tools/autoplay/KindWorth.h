// What each turret kind's coins bought: the damage it landed on enemies per coin spent on it, over
// many battles, so that a kind nobody should build (or everybody must) shows in the report.
#pragma once

#include <string>
#include <vector>

namespace autoplay {

// A damage kind counts as fair while it lands within these shares of the median damage kind.
inline constexpr double kLeastWorthShare = 0.6, kMostWorthShare = 1.6;

struct KindWorth {
    std::string strategy, kind;
    bool slowing = false;  // its work is the slow, so its damage is not weighed against the rest
    int battles = 0;       // battles at shipped health in which it was paid for and none stood free
    double damage = 0;     // landed on enemies in those battles
    long long coins = 0;   // spent on it there, net of sales

    double perCoin() const { return coins > 0 ? damage / static_cast<double>(coins) : 0; }
};

// Whether the kind's main work is to slow (its damage per coin says little).
bool isSlowingKind(const std::string& kind);

// Per strategy and kind, from the battles' JSON lines at the shipped health. A battle in which a
// kind also stood free on the map is left out for that kind: the free one's damage cost nothing.
std::vector<KindWorth> kindWorth(const std::vector<std::string>& lines);

// Per strategy: each kind's damage per coin and its share of the median damage kind; the damage
// kinds outside kLeastWorthShare..kMostWorthShare are named at the end.
std::string kindWorthTable(const std::vector<KindWorth>& worth);

}  // namespace autoplay
