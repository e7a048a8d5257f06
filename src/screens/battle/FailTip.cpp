// Choosing the fail dialog's tip.
#include "screens/battle/FailTip.h"

#include "screens/menus/PlayerTexts.h"

#include <cstdio>
#include <random>
#include <vector>

namespace {

// Coins enough for a turret of the first map: a player who kept them could have built one more.
constexpr int kUnspentCoins = 100;

std::string withNumber(texts::TextId id, int number)
{
    char line[160];
    std::snprintf(line, sizeof line, texts::playerText(id).text, number);
    return line;
}

}  // namespace

std::string failTip(const FailFacts& facts, std::uint32_t showSeed)
{
    using texts::TextId;
    // What happened says the most; the general tips only join the one about the wave.
    if (facts.turretsBuilt == 0) return texts::text(TextId::TIP_NO_TURRET);
    if (facts.coinsLeft >= kUnspentCoins) return withNumber(TextId::TIP_COINS_LEFT, facts.coinsLeft);
    const std::vector<std::string> fitting{withNumber(TextId::TIP_WAVE, facts.wave), texts::text(TextId::TIP_UPGRADE),
                                           texts::text(TextId::TIP_FOCUS)};
    // Near seeds start this generator near each other: a few steps spread them over the tips.
    std::minstd_rand showOnly(showSeed);
    showOnly.discard(3);
    return fitting[std::uniform_int_distribution<std::size_t>(0, fitting.size() - 1)(showOnly)];
}
