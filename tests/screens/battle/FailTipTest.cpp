// The fail dialog's tip follows what happened, and its choice among fitting tips is the same for
// the same facts and seed (it never draws from the battle's generator).
#include "screens/battle/FailTip.h"

#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

TEST(FailTipTest, WhatHappenedChoosesTheTip)
{
    const struct {
        FailFacts facts;
        const char* tip;
    } cases[] = {
        {{3, 0, 450}, "No turret stood in the way: tap a free tile to build one"},
        {{2, 2, 250}, "250 coins were left: spend them on turrets"},
    };
    for (const auto& c : cases)
        for (std::uint32_t seed : {1u, 2u, 99u}) EXPECT_EQ(failTip(c.facts, seed), c.tip) << seed;
}

TEST(FailTipTest, AfterASpentDefenceTheWaveOrAGeneralTipShowsFromItsOwnGenerator)
{
    const FailFacts spent{4, 3, 20};
    std::set<std::string> seen;
    const std::uint64_t battleState = platform::randomState();
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        const std::string tip = failTip(spent, seed);
        EXPECT_EQ(tip, failTip(spent, seed)) << "the same seed, the same tip";
        seen.insert(tip);
    }
    EXPECT_EQ(platform::randomState(), battleState) << "the battle's generator is untouched";
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen.count("Wave 4 reached the crop: build near the road's end"), 1u);
}

}  // namespace
