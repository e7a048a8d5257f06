// The autoplayer's command line: what it plays, and the one line it answers to arguments it cannot use.
#include "AutoplayOptions.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using Arguments = std::vector<std::string>;

// Parses one full command line for a single battle and one for `--all`, which is accepted without
// a theme or level. The values differ from one another, so an option stored in the wrong field
// shows up.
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
}

// One refused command line with the whole message expected for it.
struct Refused {
    Arguments arguments;
    const char* error;
};

// GoogleTest finds this through the argument's namespace and uses it to show the arguments of a
// failing case instead of the raw bytes of the struct.
void PrintTo(const Refused& refused, std::ostream* out)
{
    for (const std::string& argument : refused.arguments) *out << argument << " ";
}

class AutoplayOptionsRefused : public ::testing::TestWithParam<Refused> {};

// The message is compared in full, so a change to its wording or to a range it states has to be
// made in the cases below too.
TEST_P(AutoplayOptionsRefused, WithALineNamingTheFault)
{
    std::string error;
    EXPECT_FALSE(autoplay::parseAutoplayOptions(GetParam().arguments, error));
    EXPECT_EQ(error, GetParam().error);
}

// The cases cover the lower and upper limits (theme 0, jobs 99), a number with text behind it (2x
// must not be read as 2), a negative seed, an option that ends the line without its value, and
// stray words. With `--colour red` the message names the option and not the word after it, so
// parsing stops at the first unknown argument.
INSTANTIATE_TEST_SUITE_P(
    Cases, AutoplayOptionsRefused,
    ::testing::Values(Refused{{}, "--theme and --level name the battle to play (or --all plays every map)"},
                      Refused{{"--theme", "1"},
                              "--theme and --level name the battle to play (or --all plays every map)"},
                      Refused{{"--theme", "0", "--level", "1"}, "--theme must be a whole number from 1 to 99, not 0"},
                      Refused{{"--theme", "1", "--level", "2x"}, "--level must be a whole number from 1 to 99, not 2x"},
                      Refused{{"--theme", "1", "--level", "1", "--strategy", "clever"},
                              "--strategy must be one of idle, greedy, random, not clever"},
                      Refused{{"--theme", "1", "--level", "1", "--seed", "-4"},
                              "--seed must be a whole number from 0 to 2147483647, not -4"},
                      Refused{{"--theme", "1", "--level", "1", "--frame-limit", "0"},
                              "--frame-limit must be a positive whole number, not 0"},
                      Refused{{"--all", "--jobs", "99"}, "--jobs must be a whole number from 1 to 64, not 99"},
                      Refused{{"--theme", "1", "--level"}, "--level needs a value"},
                      Refused{{"--all", "extra"}, "unknown argument extra"},
                      Refused{{"--all", "--colour", "red"}, "unknown argument --colour"}));

}  // namespace
