// Scripted runs of the real binary for the answers a tap gets: each refused action's reason on
// screen beside the finger with the fault sound, the tornado and the bomb armed by a tap and
// placed by the next one, and the back key stepping back one level on the battle's every state.
#include "support/HostProcess.h"
#include "support/StoredValues.h"
#include "support/TraceStory.h"

#include "data/PropInventory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Battle 1-1, seed 1, for a player who has seen its tutorial: the countdown ends on frame 204.
constexpr int kPlayFrame = 204;

class FeedbackFlowTest : public ::testing::Test {
protected:
    fs::path data() const { return dir / "data"; }

    // Three of every prop, so that a used one is still there to be pressed again.
    void storeThreeOfEachProp() const
    {
        testsupport::withSaves(data(), [] {
            korvanel::TivUserDefaultManager::init();
            PropInventory::init();  // the first start's migration, done here so that it keeps these
            PropInventory* props = PropInventory::sharedPropInventory();
            props->saveFreezeNumber(3);
            props->saveToradoNumber(3);
            props->saveBombNumber(3);
            props->saveAttackSpeedNumber(3);
            props->saveBloodNumber(3);
            platform::UserDefault::getInstance().flush();
            PropInventory::purgeSharedInventory();
            korvanel::TivUserDefaultManager::purgeSharedManager();
        });
    }

    // Runs `start` with the script's lines (one event a line) for `frames` frames.
    std::vector<std::string> run(const std::string& start, const std::string& script, int frames)
    {
        const fs::path scriptFile = dir / "run.script";
        std::ofstream(scriptFile) << script;
        const fs::path trace = dir / "trace.jsonl";
        fs::remove(trace);
        const std::string line = "--headless --seed 1 --start " + start + " --frames " + std::to_string(frames) +
                                 " --data-dir " + data().string() + " --trace " + trace.string() + " --script " +
                                 scriptFile.string();
        lastRun = testsupport::runHost(line);
        EXPECT_EQ(lastRun.status, 0) << line << "\n" << lastRun.output;
        return testsupport::readLines(trace);
    }

    static std::vector<std::string> events(const std::vector<std::string>& lines, const std::string& event)
    {
        std::vector<std::string> found;
        for (const std::string& line : lines)
            if (line.find("\"event\":\"" + event + "\"") != std::string::npos) found.push_back(line);
        return found;
    }
    static int number(const std::string& line, const std::string& field)
    {
        return std::stoi(testsupport::traceField(line, field));
    }

    testsupport::TempFolder folder{"feedback"};
    fs::path dir = folder.path();
    testsupport::HostRun lastRun;
};

struct RefusalCase {
    const char* name;
    const char* start;
    int gold;
    // The script; its last line is the refused tap, at `tapX`, `tapY` (design coordinates).
    const char* script;
    float tapX, tapY;
    const char* text;
    const char* refusedEvent;  // the screen's own record of what it refused
};

void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class RefusalTest : public FeedbackFlowTest, public ::testing::WithParamInterface<RefusalCase> {};

// The note says the reason in a readable size, stands within 80 px of the finger, stays at least
// a second, and comes with the fault sound on the frame of the tap.
TEST_P(RefusalTest, TheReasonShowsBesideTheTapWithTheFaultSound)
{
    const RefusalCase& c = GetParam();
    testsupport::storeFirstShowHelp(data());
    testsupport::storeGold(data(), c.gold);
    storeThreeOfEachProp();
    const std::vector<std::string> lines = run(c.start, c.script, 600);

    const auto notes = events(lines, "refusal");
    ASSERT_EQ(notes.size(), 1u) << lastRun.output;
    const std::string& note = notes[0];
    EXPECT_EQ(testsupport::traceField(note, "text"), std::string("\"") + c.text + "\"");
    EXPECT_GE(number(note, "size"), 18);
    const double distance = std::hypot(number(note, "x") - c.tapX, number(note, "y") - c.tapY);
    EXPECT_LE(distance, 80) << note;

    const int shown = number(note, "frame");
    const auto gone = events(lines, "refusal-gone");
    ASSERT_EQ(gone.size(), 1u);
    EXPECT_GE(number(gone[0], "frame") - shown, 60) << "the note stays at least a second";

    bool faultSound = false;
    for (const std::string& line : events(lines, "sound"))
        if (number(line, "frame") == shown && line.find("selectfault.mp3") != std::string::npos) faultSound = true;
    EXPECT_TRUE(faultSound) << "the fault sound on frame " << shown;
    EXPECT_EQ(events(lines, c.refusedEvent).size(), 1u);
}

const RefusalCase kRefusals[] = {
    // Four builds leave 50 coins; the fifth tile's icon is greyed.
    {"TurretTheCoinsDoNotCover", "battle:1-1", 0,
     "220 tap 352 160\n230 tap 357 237\n240 tap 544 160\n250 tap 549 237\n260 tap 288 160\n270 tap 293 237\n"
     "280 tap 544 96\n290 tap 549 173\n300 tap 672 288\n310 tap 677 231\n",
     677, 231, "Not enough coins", "build-refused"},
    // A build (100) and an upgrade (180) leave 170, short of the second upgrade's 260.
    {"UpgradeTheCoinsDoNotCover", "battle:1-1", 0,
     "220 tap 352 160\n230 tap 357 237\n250 tap 352 160\n260 tap 352 230\n280 tap 352 160\n290 tap 352 230\n", 352,
     230, "Not enough coins", "upgrade-refused"},
    // The attack speed pressed again while it cools down.
    {"PropWhileItCoolsDown", "battle:1-1", 0, "260 tap 177 37\n280 tap 177 37\n", 177, 37, "Not ready yet",
     "prop-not-ready"},
    // The tornado pressed again while it cools down (it is dragged, or tapped, from its button).
    {"DraggedPropWhileItCoolsDown", "battle:1-1", 0,
     "260 down 562 37\n265 move 400 200\n270 up 300 280\n300 tap 562 37\n", 562, 37, "Not ready yet",
     "prop-not-ready"},
    // The heal pressed while the crop is whole: the prop is kept.
    {"HealOnAWholeCrop", "battle:1-1", 0, "260 tap 307 37\n", 307, 37, "The crop is whole", "heal-refused"},
    // The prop shop's buy button for the heal (10 gold) with 5.
    {"BuyWithTooLittleGold", "shop", 5, "60 tap 667 60\n", 667, 60, "Not enough gold", "prop-refused"},
    // The sell shop's sell button with no item of page 1, slot 1.
    {"SellWithNoneOwned", "shop:sell", 0, "60 tap 548 64\n", 548, 64, "None to sell", "sale-refused"},
};

INSTANTIATE_TEST_SUITE_P(Refusals, RefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

// A tap on the tornado's or the bomb's button arms it; the next tap on the map places it there.
// A second tap on the button, or the back key, puts it back unused.
TEST_F(FeedbackFlowTest, TheTornadoAndTheBombAreArmedByATapAndPlacedByTheNext)
{
    testsupport::storeFirstShowHelp(data());
    const std::vector<std::string> lines = run("battle:1-1",
                                               "260 tap 562 37\n"  // tornado armed
                                               "280 tap 300 280\n" // placed on the road
                                               "300 tap 690 37\n"  // bomb armed
                                               "310 tap 690 37\n"  // and put back
                                               "320 tap 690 37\n"  // armed again
                                               "330 key back\n"    // and put back by the key
                                               "340 tap 690 37\n"
                                               "360 tap 420 300\n",
                                               400);
    EXPECT_EQ(testsupport::traceStory(lines, {"prop-armed", "prop_used", "battle-screen"}, {"prop", "armed", "x", "y", "what"}),
              (std::vector<std::string>{
                  "battle-screen@204:\"start\"", "prop-armed@260:\"tornado\":true", "prop-armed@280:\"tornado\":false",
                  "prop_used@280:\"tornado\":300:280", "prop-armed@300:\"bomb\":true", "prop-armed@310:\"bomb\":false",
                  "prop-armed@320:\"bomb\":true", "prop-armed@330:\"bomb\":false", "prop-armed@340:\"bomb\":true",
                  "prop-armed@360:\"bomb\":false", "prop_used@360:\"bomb\":420:300"}))
        << "the back key that put the bomb back opened no pause dialog";
}

// Maps 1 and 2 won with gold medals, map 3 open: the theme card adds up 6 of 60 medals, the map
// cards show their medals, a "Play" cue on each open one and none on a closed one.
TEST_F(FeedbackFlowTest, MapAndThemeCardsShowTheMedalsWon)
{
    testsupport::storeOpenMaps(data(), 3);
    const std::vector<std::string> themes = run("themes", "", 10);
    EXPECT_EQ(testsupport::traceStory(themes, {"theme-card"}, {"theme", "medals", "of"}),
              (std::vector<std::string>{"theme-card@0:1:6:60", "theme-card@0:2:0:60", "theme-card@0:3:0:60",
                                        "theme-card@0:4:0:60"}));
    const std::vector<std::string> maps = run("maps", "", 10);
    std::vector<std::string> cards = testsupport::traceStory(maps, {"map-card"}, {"map", "medal", "open"});
    ASSERT_EQ(cards.size(), 20u);
    cards.resize(4);
    EXPECT_EQ(cards, (std::vector<std::string>{"map-card@0:1:3:true", "map-card@0:2:3:true", "map-card@0:3:0:true",
                                               "map-card@0:4:0:false"}));
}

struct BackCase {
    const char* name;
    bool tutorialSeen;
    const char* script;
    int frames;
    std::vector<std::string> story;  // of the events watched below, with their "what" or "step"
};

void PrintTo(const BackCase& c, std::ostream* out) { *out << c.name; }

class BattleBackKeyTest : public FeedbackFlowTest, public ::testing::WithParamInterface<BackCase> {};

// The tutorial's build step begins at once on a new player's battle 1-1; after the build and the
// upgrade (frames 80..140) its countdown runs to 343; the focus step holds the first enemy from
// 841 (it is tapped on 870), the obstacle step holds wave 2 from about 1222 (the rock is tapped on
// 1250) and the prop step follows. The pause dialog's restart button stands at (448, 188).
#define TUTORIAL_BUILD "80 tap 350 160\n100 tap 357 240\n120 tap 350 160\n140 tap 350 240\n"
#define FOCUS_TAP "870 tap 250 288\n"
#define OBSTACLE_TAP "1250 tap 480 218\n"

TEST_P(BattleBackKeyTest, TheKeyStepsBackOneLevel)
{
    const BackCase& c = GetParam();
    if (c.tutorialSeen) testsupport::storeFirstShowHelp(data());
    storeThreeOfEachProp();
    const std::vector<std::string> lines = run("battle:1-1", c.script, c.frames);
    EXPECT_EQ(testsupport::traceStory(lines, {"battle-screen", "battle-restart", "shop-closed", "tutorial"},
                                      {"what", "step"}),
              c.story);
}

const BackCase kBackCases[] = {
    {"CountdownOpensThePauseDialogAndWaitsBehindIt", true, "100 key back\n160 key back\n", 400,
     // The countdown stood still for the dialog's 60 frames and its 30 of sliding out.
     {"battle-screen@100:\"pause-dialog\"", "battle-screen@294:\"start\""}},
    {"CountdownThenRestartStartsANewAttempt", true, "100 key back\n140 tap 448 188\n", 400,
     {"battle-screen@100:\"pause-dialog\"", "battle-restart@140", "battle-screen@343:\"start\""}},
    {"TheShopInTheBattleCloses", true, "260 tap 795 37\n300 key back\n", 360,
     {"battle-screen@204:\"start\"", "shop-closed@311"}},
    {"TheBuildStepTakesNoKey", false, "50 key back\n" TUTORIAL_BUILD, 400,
     {"tutorial@0:\"build\"", "tutorial@80:\"icon\"", "tutorial@100:\"build\"", "tutorial@120:\"upgrade-button\"", "tutorial@140:\"turret\"", "tutorial@140:\"countdown\"", "battle-screen@343:\"start\""}},
    {"TutorialCountdownThenRestart", false, TUTORIAL_BUILD "200 key back\n240 tap 448 188\n", 500,
     {"tutorial@0:\"build\"", "tutorial@80:\"icon\"", "tutorial@100:\"build\"", "tutorial@120:\"upgrade-button\"", "tutorial@140:\"turret\"", "tutorial@140:\"countdown\"", "battle-screen@200:\"pause-dialog\"", "battle-restart@240",
      "battle-screen@443:\"start\""}},
    {"FocusStepThenRestart", false, TUTORIAL_BUILD "870 key back\n910 tap 448 188\n", 1150,
     {"tutorial@0:\"build\"", "tutorial@80:\"icon\"", "tutorial@100:\"build\"", "tutorial@120:\"upgrade-button\"", "tutorial@140:\"turret\"", "tutorial@140:\"countdown\"", "battle-screen@343:\"start\"", "tutorial@841:\"focus\"",
      "battle-screen@870:\"pause-dialog\"", "battle-restart@910", "battle-screen@1113:\"start\""}},
    {"ObstacleStepThenRestart", false, TUTORIAL_BUILD FOCUS_TAP "1260 key back\n1300 tap 448 188\n", 1560,
     {"tutorial@0:\"build\"", "tutorial@80:\"icon\"", "tutorial@100:\"build\"", "tutorial@120:\"upgrade-button\"", "tutorial@140:\"turret\"", "tutorial@140:\"countdown\"", "battle-screen@343:\"start\"", "tutorial@841:\"focus\"", "tutorial@870:\"focus-done\"",
      "tutorial@1222:\"obstacle\"", "battle-screen@1260:\"pause-dialog\"", "battle-restart@1300",
      "battle-screen@1503:\"start\""}},
    {"PropStepThenRestart", false, TUTORIAL_BUILD FOCUS_TAP OBSTACLE_TAP "1530 key back\n1570 tap 448 188\n", 1830,
     {"tutorial@0:\"build\"", "tutorial@80:\"icon\"", "tutorial@100:\"build\"", "tutorial@120:\"upgrade-button\"", "tutorial@140:\"turret\"", "tutorial@140:\"countdown\"", "battle-screen@343:\"start\"", "tutorial@841:\"focus\"", "tutorial@870:\"focus-done\"",
      "tutorial@1222:\"obstacle\"", "tutorial@1250:\"obstacle-done\"", "tutorial@1509:\"props\"",
      "battle-screen@1530:\"pause-dialog\"", "battle-restart@1570", "battle-screen@1773:\"start\""}},
};

INSTANTIATE_TEST_SUITE_P(Battle11, BattleBackKeyTest, ::testing::ValuesIn(kBackCases),
                         [](const ::testing::TestParamInfo<BackCase>& info) { return std::string(info.param.name); });

struct PanelCase {
    const char* name;
    const char* start;
    int frames;
    const char* script;
    // Events the run must have written, each with the text it must hold ("" for any), in order.
    std::vector<std::pair<const char*, const char*>> story;
    const char* never;  // an event the run must not write ("" for none)
};

void PrintTo(const PanelCase& c, std::ostream* out) { *out << c.name; }

class PanelFlowTest : public FeedbackFlowTest, public ::testing::WithParamInterface<PanelCase> {};

// The gear, the sliders, the back key and the About buttons, tapped where a player sees them at
// the design size (the menu's gear at (615, 50), the music slider's line at y 351, from x 398 to
// 658; the pause dialog's gear at (598, 104)).
TEST_P(PanelFlowTest, TheSettingsAndTheAboutPageAnswerTheirButtonsAndTheBackKey)
{
    const PanelCase& c = GetParam();
    testsupport::storeFirstShowHelp(data());
    const std::vector<std::string> lines = run(c.start, c.script, c.frames);
    std::size_t from = 0;
    for (const auto& [event, holding] : c.story) {
        SCOPED_TRACE(event);
        const auto found = std::find_if(lines.begin() + static_cast<long>(from), lines.end(), [&](const std::string& l) {
            return l.find("\"event\":\"" + std::string(event) + "\"") != std::string::npos &&
                   l.find(holding) != std::string::npos;
        });
        ASSERT_NE(found, lines.end()) << "wanted " << event << " with " << holding << "\n" << lastRun.output;
        from = static_cast<std::size_t>(found - lines.begin()) + 1;
    }
    if (*c.never) {
        EXPECT_TRUE(events(lines, c.never).empty()) << c.never;
    }
}

const PanelCase kPanelCases[] = {
    {"GearOnTheMenuOpensTheSettings", "menu", 40, "20 tap 615 50\n", {{"settings-opened", "\"from\":\"menu\""}}, ""},
    {"ADragOnTheMusicSliderSetsItsVolume", "menu", 60, "20 tap 615 50\n30 down 600 351\n31 move 500 351\n32 up 458 351\n",
     {{"settings-opened", ""}, {"volume", "\"slider\":\"music\",\"volume\":23"}}, ""},
    {"BackClosesTheSettingsThenAsksToLeave", "menu", 60, "20 tap 615 50\n30 key back\n40 key back\n",
     {{"settings-opened", ""}, {"leave-asked", ""}}, "exit-requested"},
    {"ResetOnTheMenuAsksAndYesResets", "menu", 70, "20 tap 615 50\n30 tap 328 121\n45 tap 348 166\n",
     {{"reset-asked", ""}, {"progress-reset", ""}}, ""},
    {"AboutOnTheMenuOpensTheAboutPage", "menu", 40, "20 tap 187 79\n", {{"about-opened", "\"version\":"}},
     "host-call\",\"method\":\"CPP_showMore"},
    {"GearOnThePauseDialogOpensTheSettingsOverIt", "battle:1-1", 170, "100 key back\n140 tap 598 104\n160 key back\n",
     {{"settings-opened", "\"from\":\"battle\""}}, "resumed"},
    {"ResetInABattleIsRefusedWithItsReason", "battle:1-1", 170, "100 key back\n140 tap 598 104\n150 tap 328 121\n",
     {{"settings-opened", ""}, {"refusal", "Reset it from the main menu"}}, "progress-reset"},
    {"AboutOnTheFailDialogOpensTheAboutPage", "battle:1-1", 3110, "220 tap 352 160\n230 tap 357 237\n3100 tap 608 170\n",
     {{"fail-dialog", ""}, {"about-opened", ""}}, ""},
};

INSTANTIATE_TEST_SUITE_P(Panels, PanelFlowTest, ::testing::ValuesIn(kPanelCases),
                         [](const ::testing::TestParamInfo<PanelCase>& info) { return std::string(info.param.name); });

}  // namespace
