// Every shipped map is fair and none is trivial: a player at a person's pace who holds no props
// wins it on ten seeds with at most one loss, and from map 3 of theme 1 on a player who builds
// nothing loses it. Each map is a test case of its own, so that ctest plays them in parallel.
#include "BattleRun.h"
#include "BattleSession.h"
#include "PlayAll.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr long kSeeds = 10;
constexpr int kLossesAllowed = 1;

// Plays whole battles on the built assets, one test case per map. The generator lists the maps of
// a theme, and the test hands each to play(), which prepares the settings and a data folder and
// returns the finished run. The outcome is then read from the run's tally.
struct ShippedMap {
    int theme, map;
};

void PrintTo(const ShippedMap& m, std::ostream* out) { *out << "map " << m.theme << "-" << m.map; }

std::vector<ShippedMap> mapsOfTheme(int theme)
{
    std::vector<ShippedMap> maps;
    for (int map = 1; map <= autoplay::kMapsPerTheme; ++map) maps.push_back({theme, map});
    return maps;
}

// GoogleTest accepts only letters, digits and underscores in a case name, so this gives Map2_5
// where PrintTo writes 2-5.
std::string nameOf(const ::testing::TestParamInfo<ShippedMap>& info)
{
    return "Map" + std::to_string(info.param.theme) + "_" + std::to_string(info.param.map);
}

autoplay::RunResult play(const ShippedMap& m, const std::string& strategy, long seed)
{
    autoplay::BattleSession::useAssets(VANTROBEL_BUILD_DIR "/assets");
    std::string error;
    const std::string dataDir = autoplay::makeScratchFolder(error);
    EXPECT_FALSE(dataDir.empty()) << error;
    autoplay::RunSettings settings;
    settings.theme = m.theme;
    settings.level = m.map;
    settings.strategy = strategy;
    settings.seed = seed;
    settings.withoutProps = true;
    return autoplay::playBattle(settings, dataDir);
}

class EveryShippedMap : public ::testing::TestWithParam<ShippedMap> {};

TEST_P(EveryShippedMap, HumanWithoutPropsWinsNineOfTenSeedsAndIdleLosesFromMapThreeOfThemeOne)
{
    const ShippedMap m = GetParam();
    std::string losses;
    int lost = 0;
    for (long seed = 1; seed <= kSeeds; ++seed) {
        const autoplay::RunResult human = play(m, "human", seed);
        ASSERT_TRUE(human.finished()) << "human, seed " << seed << ": "
                                      << (human.error.empty() ? "ran past the frame limit" : human.error);
        if (human.tally.outcome == autoplay::BattleTally::Outcome::WON) continue;
        ++lost;
        losses += " seed " + std::to_string(seed) + " at wave " + std::to_string(human.tally.waveReached) + " of " +
                  std::to_string(human.tally.totalWaves) + ";";
    }
    EXPECT_LE(lost, kLossesAllowed) << "human lost" << losses;
    const autoplay::RunResult idle = play(m, "idle", 1);
    ASSERT_TRUE(idle.finished()) << (idle.error.empty() ? "idle ran past the frame limit" : idle.error);
    const bool mayBeWonIdle = m.theme == 1 && m.map < 3;
    if (!mayBeWonIdle) {
        EXPECT_EQ(idle.tally.outcome, autoplay::BattleTally::Outcome::LOST) << "idle won";
    }
}

// Each theme has its own line; a further theme is not tested until it gets one.
INSTANTIATE_TEST_SUITE_P(Theme1, EveryShippedMap, ::testing::ValuesIn(mapsOfTheme(1)), nameOf);
INSTANTIATE_TEST_SUITE_P(Theme2, EveryShippedMap, ::testing::ValuesIn(mapsOfTheme(2)), nameOf);
INSTANTIATE_TEST_SUITE_P(Theme3, EveryShippedMap, ::testing::ValuesIn(mapsOfTheme(3)), nameOf);
INSTANTIATE_TEST_SUITE_P(Theme4, EveryShippedMap, ::testing::ValuesIn(mapsOfTheme(4)), nameOf);

}  // namespace
