// The autoplayer's command line: what it plays, and the one line it answers to arguments it cannot use.
#include "AutoplayOptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

using Arguments = std::vector<std::string>;

// Each block parses one command line for a different way of playing: one battle, every map, every
// map with several strategies, and the campaign. The error string is shared by all four, and is
// only printed when a parse gives nothing.
TEST(AutoplayOptions, ReadsTheBattleToPlay)
{
    std::string error;
    const auto options = autoplay::parseAutoplayOptions(
        {"--theme", "3", "--level", "17", "--strategy", "random", "--seed", "9", "--frame-limit", "500"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->run.theme, 3);
    EXPECT_EQ(options->run.level, 17);
    EXPECT_EQ(options->run.strategy, "random");
    EXPECT_EQ(options->run.seed, 9);
    EXPECT_EQ(options->run.frameLimit, 500u);
    EXPECT_FALSE(options->all);

    const auto all = autoplay::parseAutoplayOptions({"--all", "--jobs", "2", "--out", "report"}, error);
    ASSERT_TRUE(all) << error;
    EXPECT_TRUE(all->all);
    EXPECT_EQ(all->jobs, 2);
    EXPECT_EQ(all->outDir, "report");
    EXPECT_EQ(all->seeds, (std::vector<long>{1, 2, 3})) << "three seeds unless told";

    // With --all a comma list of strategies lands in strategies, in the order given, whereas the
    // single battle above and the campaign below are read through run.strategy. A lone 20 after
    // --seeds is a count, so it expands to the seeds 1 to 20: twenty entries, the last of them 20.
    const auto human = autoplay::parseAutoplayOptions(
        {"--all", "--strategy", "human,greedy", "--seeds", "20", "--no-props"}, error);
    ASSERT_TRUE(human) << error;
    EXPECT_EQ(human->strategies, (std::vector<std::string>{"human", "greedy"}));
    EXPECT_EQ(human->seeds.size(), 20u);
    EXPECT_EQ(human->seeds.back(), 20);
    EXPECT_TRUE(human->run.withoutProps);

    // The comma makes 5,8 a list, so exactly those two seeds are played and not a range. No
    // argument here names a campaignSeed, so it must test false.
    const auto campaign = autoplay::parseAutoplayOptions({"--campaign", "--strategy", "human", "--seeds", "5,8"}, error);
    ASSERT_TRUE(campaign) << error;
    EXPECT_TRUE(campaign->campaign);
    EXPECT_FALSE(campaign->campaignSeed);
    EXPECT_EQ(campaign->run.strategy, "human");
    EXPECT_EQ(campaign->seeds, (std::vector<long>{5, 8}));
}

// A comma decides how the text is read. Without one it is a count from 1 to 10000 that expands to
// 1, 2, 3 and so on; with one, the numbers are the seeds themselves, kept in the order written. So
// 4 gives four seeds, while 7, with its trailing comma gives the single seed 7. One bad entry, as
// in 3,-1, refuses the whole text.
TEST(AutoplayOptions, ReadsASeedCountOrAList)
{
    // An empty optional in seeds means that the text must be refused, which is different from an
    // accepted but empty list.
    struct Case {
        const char* text;
        std::optional<std::vector<long>> seeds;
    };
    const Case cases[] = {
        {"1", std::vector<long>{1}},
        {"4", std::vector<long>{1, 2, 3, 4}},
        {"9,4,12", std::vector<long>{9, 4, 12}},
        {"7,", std::vector<long>{7}},
        {"0,5", std::vector<long>{0, 5}},  // in a list, seed 0 is a seed like any other
        {"0", std::nullopt},               // as a count, no seed at all
        {"10001", std::nullopt},
        {"", std::nullopt},
        {",", std::nullopt},
        {"3,-1", std::nullopt},
        {"two", std::nullopt},
        {"2.5", std::nullopt},
    };
    // The text is printed in quotes so that a failure of the empty case can still be recognised.
    for (const Case& c : cases) EXPECT_EQ(autoplay::parseSeedList(c.text), c.seeds) << '"' << c.text << '"';
}

// The error is the complete expected line, compared word for word, so rewording a message in the
// parser means changing it here too.
struct Refused {
    Arguments arguments;
    const char* error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Refused.
// Without it a failing case would be shown as the raw bytes of the struct. The case without
// arguments prints nothing.
void PrintTo(const Refused& refused, std::ostream* out)
{
    for (const std::string& argument : refused.arguments) *out << argument << " ";
}

// The fixture holds no state; it only ties the parameter type to the suite.
class AutoplayOptionsRefused : public ::testing::TestWithParam<Refused> {};

// Both halves of the contract are checked: the parse gives no options, and error holds exactly the
// one line meant for the user.
TEST_P(AutoplayOptionsRefused, WithALineNamingTheFault)
{
    std::string error;
    EXPECT_FALSE(autoplay::parseAutoplayOptions(GetParam().arguments, error));
    EXPECT_EQ(error, GetParam().error);
}

// Apart from the rows about a missing battle or value, each row names a battle or passes --all, so
// that the fault under test is what gets reported and not the lack of a battle. Most lines end by
// quoting the argument as typed, as with 2x. The row with greedy,human is different: both names
// are known, and the 2 in its message is the number of strategies.
INSTANTIATE_TEST_SUITE_P(
    Cases, AutoplayOptionsRefused,
    ::testing::Values(Refused{{}, "--theme and --level name the battle to play (or --all plays every map, --campaign the game)"},
                      Refused{{"--theme", "1"},
                              "--theme and --level name the battle to play (or --all plays every map, --campaign the game)"},
                      Refused{{"--theme", "0", "--level", "1"}, "--theme must be a whole number from 1 to 99, not 0"},
                      Refused{{"--theme", "1", "--level", "2x"}, "--level must be a whole number from 1 to 99, not 2x"},
                      Refused{{"--theme", "1", "--level", "1", "--strategy", "clever"},
                              "--strategy must be one of idle, greedy, human, random, not clever"},
                      Refused{{"--theme", "1", "--level", "1", "--seed", "-4"},
                              "--seed must be a whole number from 0 to 2147483647, not -4"},
                      Refused{{"--theme", "1", "--level", "1", "--frame-limit", "0"},
                              "--frame-limit must be a positive whole number, not 0"},
                      Refused{{"--all", "--jobs", "99"}, "--jobs must be a whole number from 1 to 64, not 99"},
                      Refused{{"--theme", "1", "--level"}, "--level needs a value"},
                      Refused{{"--all", "extra"}, "unknown argument extra"},
                      Refused{{"--all", "--seeds", "0"},
                              "--seeds must be a count from 1 to 10000 or a list of seeds with commas, not 0"},
                      Refused{{"--all", "--seeds", "3,x"},
                              "--seeds must be a count from 1 to 10000 or a list of seeds with commas, not 3,x"},
                      Refused{{"--all", "--strategy", "greedy,clever"},
                              "--strategy must be one of idle, greedy, human, random, not greedy,clever"},
                      Refused{{"--theme", "1", "--level", "1", "--strategy", "greedy,human"},
                              "only --all plays several strategies, not 2"},
                      Refused{{"--all", "--campaign"}, "--all and --campaign cannot be played together"},
                      Refused{{"--all", "--colour", "red"}, "unknown argument --colour"}));

}  // namespace
