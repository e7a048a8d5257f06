// The fail dialog's one-line tip, drawn from how the battle was lost: no turret built, coins left
// unspent, or the wave the enemies got through. Where more than one tip fits, which one shows is
// for show only and comes from a generator of its own, never the battle's.
#pragma once

#include <cstdint>
#include <string>

struct FailFacts {
    int wave = 1;           // the wave in which the crop was eaten
    int turretsBuilt = 0;   // standing on the map at the end
    int coinsLeft = 0;
};

// `showSeed` picks among the tips that fit; the same facts and seed give the same tip.
std::string failTip(const FailFacts& facts, std::uint32_t showSeed);
