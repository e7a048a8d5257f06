// The desktop host's command line and input scripts: what is accepted, and the one-line faults.
#include "app/desktop/HostOptions.h"
#include "app/desktop/InputScript.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace host;

namespace {

// Option values are separate arguments, and some are split further: "battle:2-7" gives theme 2 and
// level 7, "1280x720" gives the width and the height. --headless is accepted here because --frames
// comes with it.
TEST(HostOptions, AFullHeadlessRunIsUnderstood)
{
    ParseResult result =
        parseHostOptions({"--headless", "--frames",   "300",     "--seed",     "42",           "--script", "s.txt",
                          "--trace",    "t.jsonl",    "--start", "battle:2-7", "--screenshot", "out.png",  "--assets",
                          "a",          "--data-dir", "d",       "--window",   "1280x720",     "--mute"});
    // The options are empty after a fault, so the test must stop here before they are dereferenced
    // below.
    ASSERT_TRUE(result.options) << result.error;
    const HostOptions& o = *result.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 300);
    EXPECT_EQ(o.seed, 42);
    EXPECT_EQ(o.start.screen, StartPoint::Screen::BATTLE);
    EXPECT_EQ(o.start.theme, 2);
    EXPECT_EQ(o.start.level, 7);
    EXPECT_EQ(o.windowWidth, 1280);
    EXPECT_EQ(o.windowHeight, 720);
    EXPECT_EQ(o.screenshotFile, "out.png");
    EXPECT_TRUE(o.mute);
}

// Every start point by its name, and back to the same name (the trace and F5 use it).
TEST(HostOptions, EachStartPointIsKnownByItsName)
{
    struct Case {
        const char* name;
        StartPoint::Screen screen;
    };
    const Case cases[] = {
        {"loading", StartPoint::Screen::LOADING},     {"menu", StartPoint::Screen::MENU},
        {"themes", StartPoint::Screen::THEMES},       {"maps", StartPoint::Screen::MAPS},
        {"help", StartPoint::Screen::HELP},           {"shop", StartPoint::Screen::SHOP},
        {"shop:sell", StartPoint::Screen::SELL_SHOP}, {"battle:3-12", StartPoint::Screen::BATTLE},
    };
    // Each name goes through the parser to a screen and back through startPointName. The battle
    // row also proves that theme and level survive the trip, since "battle:3-12" must come back
    // with both numbers. --trace-memory stands last and takes no value.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParseResult result = parseHostOptions({"--start", c.name, "--trace-memory"});
        ASSERT_TRUE(result.options) << result.error;
        EXPECT_EQ(result.options->start.screen, c.screen);
        EXPECT_EQ(startPointName(result.options->start), c.name);
        EXPECT_TRUE(result.options->traceMemory);
    }
}

// An empty command line is valid: a number of frames is demanded only together with --headless.
TEST(HostOptions, NoOptionsMeansAWindowAtTheLoadingScreen)
{
    ParseResult result = parseHostOptions({});
    ASSERT_TRUE(result.options);
    EXPECT_FALSE(result.options->headless);
    EXPECT_EQ(result.options->start.screen, StartPoint::Screen::LOADING);
    EXPECT_FALSE(result.options->traceMemory);
}

struct BadArguments {
    std::vector<std::string> arguments;
    const char* expectedError;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BadArguments. Without it a failing case would be shown as raw bytes instead of its arguments.
void PrintTo(const BadArguments& c, std::ostream* out)
{
    *out << "arguments";
    for (const std::string& argument : c.arguments) *out << ' ' << argument;
}

class HostOptionsFaults : public ::testing::TestWithParam<BadArguments> {};

// The whole message is compared, so a change of wording in the parser must be made in the table
// below too. On a fault the options stay empty and only the error is filled.
TEST_P(HostOptionsFaults, AreNamedInOneLine)
{
    ParseResult result = parseHostOptions(GetParam().arguments);
    EXPECT_FALSE(result.options);
    EXPECT_EQ(result.error, GetParam().expectedError);
    EXPECT_EQ(result.error.find('\n'), std::string::npos);
}

// Each row breaks one rule. "ten" and "0" share a message, since not being a number and being
// below 1 are the same fault. "battle:9-1" has the right form and is still refused, so the numbers
// are checked against a range as well. The last row has no bad option at all: its fault shows only
// once the whole command line is known.
INSTANTIATE_TEST_SUITE_P(
    Cases, HostOptionsFaults,
    ::testing::Values(
        BadArguments{{"--bogus"}, "unknown option '--bogus'"},
        BadArguments{{"--frames"}, "--frames needs a number of frames"},
        BadArguments{{"--frames", "ten"}, "--frames needs a whole number of at least 1, not 'ten'"},
        BadArguments{{"--frames", "0"}, "--frames needs a whole number of at least 1, not '0'"},
        BadArguments{{"--seed", "1.5"}, "--seed needs a whole number, not '1.5'"},
        BadArguments{{"--start", "battle:9-1"}, "--start does not know 'battle:9-1'"},
        BadArguments{{"--start", "battle:1"}, "--start does not know 'battle:1'"},
        BadArguments{{"--start", "shops"}, "--start does not know 'shops'"},
        BadArguments{{"--start", "shop:buy"}, "--start does not know 'shop:buy'"},
        BadArguments{{"--window", "800"}, "--window needs a size like 1280x720 (64 to 16384 each way), not '800'"},
        BadArguments{{"--screenshot", "shot.jpg"}, "--screenshot needs a file ending in .png, not 'shot.jpg'"},
        BadArguments{{"--headless"}, "--headless needs --frames N, or it would never stop"}));

// The text gives frames 20, 10, 10, 15 and the events come out as 10, 10, 15, 20. The sort must be
// stable, or the finger could be lifted before it is put down in frame 10. The blank line, the
// comment line and the comment after an event add no events, hence four.
TEST(InputScript, EventsAreSortedByFrameAndKeepTheirOrderWithinOne)
{
    std::string error;
    auto script = parseInputScript("# a comment\n20 key back\n\n10 down 1 2\n10 up 3 4   # lifted\n15 tap 5.5 6\n",
                                   "s.txt", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->events.size(), 4u);
    EXPECT_EQ(script->events[0].kind, ScriptEvent::Kind::DOWN);
    EXPECT_EQ(script->events[1].kind, ScriptEvent::Kind::UP);
    EXPECT_EQ(script->events[1].location, (platform::Vec2{3, 4}));
    EXPECT_EQ(script->events[2].frame, 15);
    EXPECT_FLOAT_EQ(script->events[2].location.x, 5.5f);
    EXPECT_EQ(script->events[3].kind, ScriptEvent::Kind::KEY_BACK);
}

// The tap of frame 30 stands between two focus changes and is not reported as one. The foreground
// of that frame still comes before its background, although the line for frame 20 is written
// between other frames.
TEST(InputScriptTest, FocusChangesComeInTheirFramesInTheOrderWritten)
{
    std::string error;
    auto script = parseInputScript("30 foreground\n20 background\n30 tap 1 2\n30 background\n", "s.txt", error);
    ASSERT_TRUE(script) << error;
    EXPECT_TRUE(script->changesFocus());
    std::vector<std::pair<long long, bool>> changes;
    // The frames are walked one by one, and each call hands over the changes of its own frame
    // only. A change reported again in a later frame would show up as an extra pair.
    for (long long frame = 1; frame <= 40; ++frame)
        script->changeFocus(frame, [&](bool toBackground) { changes.emplace_back(frame, toBackground); });
    EXPECT_EQ(changes, (std::vector<std::pair<long long, bool>>{{20, true}, {30, false}, {30, true}}));
    auto taps = parseInputScript("5 tap 1 2\n", "s.txt", error);
    ASSERT_TRUE(taps) << error;
    EXPECT_FALSE(taps->changesFocus());
}

struct BadScript {
    const char* text;
    const char* expectedError;
};

// The text is turned into a std::string first because GoogleTest prints a plain char pointer with
// its address, which differs between runs. PrintToString also escapes the line breaks, so a case
// stays on one line.
void PrintTo(const BadScript& c, std::ostream* out) { *out << ::testing::PrintToString(std::string(c.text)); }

class InputScriptFaults : public ::testing::TestWithParam<BadScript> {};

// The file name is passed only for the message, as the text itself comes from memory. One faulty
// line is enough for no script to be returned.
TEST_P(InputScriptFaults, NameTheFileAndLine)
{
    std::string error;
    EXPECT_FALSE(parseInputScript(GetParam().text, "s.txt", error));
    EXPECT_EQ(error, GetParam().expectedError);
}

// The first row has a good line before the bad one, which shows that lines are counted from 1 and
// that the good line does not save the script. "0" is a number but below the first frame, so its
// message differs from that for "ten". Words left over are refused both after an event without
// coordinates and after a complete pair.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputScriptFaults,
    ::testing::Values(BadScript{"10 tap 1 2\nten tap 1 2\n",
                                "s.txt:2: the line must start with a frame number, not 'ten'"},
                      BadScript{"0 tap 1 2\n", "s.txt:1: the frame must be a whole number from 1"},
                      BadScript{"5\n", "s.txt:1: an event is missing after the frame number"},
                      BadScript{"5 swipe 1 2\n",
                                "s.txt:1: unknown event 'swipe' (tap, down, move, up, key, background or foreground)"},
                      BadScript{"5 background now\n", "s.txt:1: unexpected 'now' at the end of the line"},
                      BadScript{"5 tap 1\n", "s.txt:1: tap needs two coordinates X Y"},
                      BadScript{"5 key home\n", "s.txt:1: key must be 'back', 'menu', 'space' or 'd', not 'home'"},
                      BadScript{"5 up 1 2 3\n", "s.txt:1: unexpected '3' at the end of the line"}));

}  // namespace
