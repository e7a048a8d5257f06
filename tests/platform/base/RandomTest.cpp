// The game's generator must give the very numbers of the C library's srand48/lrand48/drand48.
#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>

// Seeds the platform generator and the C library's with the same value, draws from both in step
// and demands exact equality, for doubles too. Both keep hidden state between calls, so a test has
// to seed before it compares.
TEST(RandomTest, MatchesTheCLibraryForSeveralSeeds)
{
    // srand48 uses only the low 32 bits of its seed, so the negative seeds and the wider last one
    // check that the same bits are dropped.
    const long seeds[] = {0, 1, 42, 1700000000L, -1, -123456789L, 0x7fffffffL, 0x123456789abL};
    for (long seed : seeds) {
        ::srand48(seed);
        platform::seedRandom(seed);
        for (int i = 0; i < 1000; ++i) {
            ASSERT_EQ(platform::nextRandom(), ::lrand48()) << "seed " << seed << " draw " << i;
        }
        for (int i = 0; i < 100; ++i) {
            ASSERT_EQ(platform::nextRandomDouble(), ::drand48()) << "seed " << seed << " draw " << i;
        }
    }
}

TEST(RandomTest, DrawsInterleaveOnOneState)
{
    ::srand48(99);
    platform::seedRandom(99);
    for (int i = 0; i < 200; ++i) {
        // A separate state for doubles would drift apart from the C library after the first mixed
        // draws.
        if (i % 3 == 0) {
            ASSERT_EQ(platform::nextRandomDouble(), ::drand48());
        } else {
            ASSERT_EQ(platform::nextRandom(), ::lrand48());
        }
    }
}

TEST(RandomTest, ReseedingRestartsTheSequence)
{
    platform::seedRandom(7);
    long first = platform::nextRandom();
    platform::nextRandom();
    platform::seedRandom(7);
    EXPECT_EQ(platform::nextRandom(), first);
}
