// Killing the real game (SIGKILL) in the middle of a scripted battle, at many frames and in the
// middle of a journal write, then resuming it from the main menu: the resumed battle comes back
// where it stopped, paused behind its dialog, and from there its trace and its final saves are
// those of the same battle played without the kill. A running battle's pause lets a little of it
// go on (the start arrows, an enemy already at the crop), so where it comes back running it is
// compared with that battle paused at the same frame behind the same dialog.
#include "support/HostProcess.h"
#include "support/StoredValues.h"
#include "support/TraceStory.h"

#include "battle/journal/BattleJournal.h"
#include "battle/journal/BattleJournalFile.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A scripted battle started on map 1-1 and the host frames its uninterrupted run takes.
struct Battle {
    const char* script;
    long seed;
    long long frames;
    bool tutorialSeen = true;  // false: a new player's, with the first-time tutorial
    // The host frame before the first of its last attempt (begun by Restart, Replay or Next in the
    // frame of their tap, which is the attempt's first), whose journal the kills leave; 0 when the
    // battle has one attempt.
    long long attemptStart = 0;
};
// Taps, the desktop's keys and a spell in the background; lost.
const Battle kLostBattle{"battle.script", 7, 3200};
// Four turrets that fell the flower holding a collection item; won.
const Battle kWonBattle{"collect.script", 1, 5300};
// A new player's first battle through its tutorial, which is stored as seen halfway; won.
const Battle kTutorialBattle{"tutorial.script", 1, 6000, false};
// Two waves called early on the start sign, the second while the first called still walks; lost.
const Battle kEarlyCallBattle{"earlycall.script", 7, 2400};
// Restarted from the pause dialog on frame 300, at double speed; lost.
const Battle kRestartedBattle{"restart.script", 7, 2300, true, 299};
// Lost, then played again from the fail dialog on frame 3100; lost again.
const Battle kReplayedBattle{"replay.script", 1, 5100, true, 3099};
// The won battle above, then the next map, 1-2, from the win dialog on frame 5200; lost.
const Battle kNextBattle{"next.script", 1, 7100, true, 5199};

fs::path scriptPath(const Battle& battle) { return fs::path(VANTROBEL_FIXTURES) / "resume" / battle.script; }

// Where the offer's yes button sits on the main menu, and the pause dialog's resume button once
// it has slid in (design coordinates).
const char* kYesTap = "tap 348 166";
const char* kResumeButtonTap = "tap 448 258";
// The resumed run: yes on host frame 5, the battle played again before frame 6, which runs the
// battle frame after the last one on file. A dialog the resume opens has slid in 34 battle frames
// later, when its resume button is pressed; it slides out for 32 frames more, in which taps reach
// nothing.
constexpr long long kYesFrame = 5;
constexpr long long kBehindDialog = 34;
constexpr long long kSlideOutFrames = 32;

// How the battle comes back, and what the test does about it.
enum class AtResume {
    // Killed in the countdown: no dialog; it goes on as it was.
    COUNTDOWN_GOES_ON,
    // Running: it pauses behind its dialog, whose resume button is pressed. It is compared with the
    // uninterrupted battle paused there as well (the game going to the background and coming back).
    PAUSED_BEHIND_DIALOG,
    // Held by the pause button: the dialog opens over it and its resume button is pressed; the
    // battle stays held until the script's pause key, as without the interruption.
    DIALOG_OVER_PAUSE_BUTTON,
    // Killed in the background before its dialog was on file: the resume's dialog stands in for it,
    // and the script's own press resumes.
    DIALOG_FOR_BACKGROUND,
    // The replay brings back the background's dialog; no second one opens.
    BACKGROUND_DIALOG_BACK,
};

struct TraceLine {
    long long frame;
    std::string event;
    std::string text;  // the line without its frame
};

std::vector<TraceLine> readTrace(const fs::path& path)
{
    static const std::regex line(R"(^\{"frame":(\d+),"event":"([^"]*)\"(.*)$)");
    std::vector<TraceLine> lines;
    for (const std::string& text : testsupport::readLines(path)) {
        std::smatch match;
        if (std::regex_match(text, match, line))
            lines.push_back({std::stoll(match[1]), match[2], std::string(match[2]) + match[3].str()});
    }
    return lines;
}

struct BattleEvent {
    long long frame;  // the battle frame
    std::string text;
};

// The last attempt's events after its battle frame `after` up to the journal's removal when the
// battle ended. Touches are left out: the resumed run has its own taps to go on; so are the sound
// player's handles, which count every sound of the process, the menu's included.
std::vector<BattleEvent> battleEventsAfter(const std::vector<TraceLine>& trace, long long after)
{
    std::size_t attempt = trace.size();
    for (std::size_t i = 0; i < trace.size(); ++i)
        if (trace[i].event == "battle_journal") attempt = i;
    // An attempt a tap began counts that tap's frame as its first.
    const bool begunByATap = attempt + 1 < trace.size() && trace[attempt + 1].event == "battle-restart" &&
                             trace[attempt + 1].frame == trace[attempt].frame;
    std::vector<BattleEvent> events;
    for (std::size_t i = attempt; i < trace.size(); ++i) {
        const TraceLine& line = trace[i];
        const long long base = trace[attempt].frame - (begunByATap ? 1 : 0);
        // The attempt's own start is the resumed run's "continued" line; the dialog whose tap began
        // it hides the banner as it goes, in that frame.
        const bool start = line.event == "battle_journal" || line.event == "battle-restart" ||
                           (begunByATap && line.frame == trace[attempt].frame && line.event == "host-call");
        if (line.frame - base <= after || line.event == "touch" || start) continue;
        static const std::regex handle(R"(,"id":\d+)");
        const std::string text = line.event == "sound" ? std::regex_replace(line.text, handle, "") : line.text;
        events.push_back({line.frame - base, text});
        if (line.event == "battle_journal_removed") break;
    }
    return events;
}

bool openedPauseDialogAt(const std::vector<TraceLine>& trace, long long battleFrame)
{
    long long base = -1;
    for (const TraceLine& line : trace) {
        if (line.event == "battle_journal") base = line.frame;
        if (base >= 0 && line.frame - base == battleFrame && line.text == "battle-screen,\"what\":\"pause-dialog\"}")
            return true;
    }
    return false;
}

// What pressing the dialog's resume button and its slide out leave in the trace.
bool isTheDialogsOwn(const BattleEvent& event)
{
    return event.text == "battle-screen,\"what\":\"resumed\"}" ||
           event.text.rfind("host-call,\"method\":\"CPP_hideBanner\"", 0) == 0 ||
           (event.text.rfind("sound,", 0) == 0 && event.text.find("music/other/select.mp3") != std::string::npos);
}

// A script line with the battle frame it reaches the last attempt in: host frames count on in the
// background, the battle's stand still. Lines of an attempt before it keep their host frames.
struct ScriptLine {
    long long battleFrame;
    std::string action;           // the line without its frame
    long long attemptStart = 0;   // the host frame the line's attempt began on
    bool earlierAttempt = false;  // a line of an attempt the last one replaced
};

std::vector<ScriptLine> battleLines(const Battle& battle)
{
    std::vector<ScriptLine> lines;
    long long stopped = 0, backgroundSince = -1;
    for (const std::string& line : testsupport::readLines(scriptPath(battle))) {
        if (line.empty() || line[0] == '#') continue;
        const long long host = std::stoll(line);
        const std::string action = line.substr(line.find(' ') + 1);
        if (battle.attemptStart > 0) {
            // The attempts of these scripts spend no frame in the background.
            if (host <= battle.attemptStart)
                lines.push_back({host, action, 0, true});
            else
                lines.push_back({host - battle.attemptStart, action, battle.attemptStart});
            continue;
        }
        if (action == "background") backgroundSince = host;
        const long long inBackground = backgroundSince >= 0 ? host - backgroundSince : 0;
        lines.push_back({host - stopped - inBackground, action});
        if (action == "foreground" && backgroundSince >= 0) {
            stopped += inBackground;
            backgroundSince = -1;
        }
    }
    return lines;
}

// A script whose host frames are the battle frames plus `offset` (it spends no frame in the
// background), its lines in order; with `fromAttempts`, each line's attempt start as well.
std::string scriptText(const std::vector<ScriptLine>& lines, long long offset, bool fromAttempts = false)
{
    std::ostringstream text;
    for (const ScriptLine& line : lines)
        text << line.battleFrame + offset + (fromAttempts ? line.attemptStart : 0) << " " << line.action << "\n";
    return text.str();
}

// The last attempt's lines after its battle frame `after`, `late` frames later; before them, when
// `pauseThere`, the game goes to the background and comes back, and once the dialog has slid in
// its resume button is pressed.
std::vector<ScriptLine> linesAfter(const std::vector<ScriptLine>& lines, long long after, long long late,
                                   bool pauseThere)
{
    const long long start = lines.empty() ? 0 : lines.back().attemptStart;
    std::vector<ScriptLine> kept;
    if (pauseThere) kept = {{after + 1, "background", start}, {after + 1, "foreground", start}};
    if (late > 0) kept.push_back({after + 1 + late, kResumeButtonTap, start});
    for (const ScriptLine& line : lines)
        if (!line.earlierAttempt && line.battleFrame > after)
            kept.push_back({line.battleFrame + late, line.action, line.attemptStart});
    return kept;
}

// The lines up to the last attempt's battle frame `after`, then the game going to the background
// and coming back there, as a kill and a resume do, and the rest behind the dialog's press.
std::vector<ScriptLine> pausedAfter(const std::vector<ScriptLine>& lines, long long after)
{
    std::vector<ScriptLine> all;
    for (const ScriptLine& line : lines)
        if (line.earlierAttempt || line.battleFrame <= after) all.push_back(line);
    for (const ScriptLine& line : linesAfter(lines, after, kBehindDialog, true)) all.push_back(line);
    return all;
}

std::map<std::string, std::string> storedValues(const fs::path& database)
{
    std::map<std::string, std::string> values;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM kv", -1, &statement, nullptr) == SQLITE_OK)
            while (sqlite3_step(statement) == SQLITE_ROW)
                values[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] =
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, 1));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return values;
}

// The save files and the store of a data directory, as text.
std::map<std::string, std::string> saves(const fs::path& data)
{
    std::map<std::string, std::string> files;
    for (const char* name : {"collectitem.txt", "harvest.txt", "medal.txt", "subject.txt"})
        files[name] = testsupport::readFile(data / name);
    for (const auto& [key, value] : storedValues(data / "userdefault.sqlite")) files["store:" + key] = value;
    return files;
}

struct Kill {
    const char* name;
    const Battle* battle;
    const char* variable;
    int value;
    AtResume atResume;
};

void PrintTo(const Kill& kill, std::ostream* out)
{
    *out << kill.battle->script << " " << kill.variable << "=" << kill.value;
}

class BattleResumeTest : public ::testing::TestWithParam<Kill> {
protected:
    // Every run of these tests plays on a data directory made here: unless `played` is a new
    // player's, one who has seen the tutorial of battle 1-1, so that it starts with its countdown.
    fs::path dataDirectory(const std::string& name, const Battle& played = kLostBattle) const
    {
        fs::create_directories(dir / name);
        if (played.tutorialSeen) testsupport::storeFirstShowHelp(dir / name);
        return dir / name;
    }

    testsupport::HostRun battle(const Battle& played, const fs::path& data, const std::string& trace,
                                const std::string& environment = "")
    {
        return testsupport::runHost("--headless --seed " + std::to_string(played.seed) +
                                        " --start battle:1-1 --frames " + std::to_string(played.frames) + " --script " +
                                        scriptPath(played).string() + " --data-dir " + data.string() + " --trace " +
                                        (dir / trace).string(),
                                    environment);
    }

    // The main menu's offer accepted, then `lines` (battle frames after `resumeFrame`).
    testsupport::HostRun resume(const Battle& played, const fs::path& data, long long resumeFrame,
                                const std::vector<ScriptLine>& lines, const std::string& environment = "")
    {
        std::ofstream(dir / "resume.script") << kYesFrame << " " << kYesTap << "\n"
                                             << scriptText(lines, kYesFrame - resumeFrame);
        return testsupport::runHost(
            "--headless --seed 99 --start menu --frames " +
                std::to_string(played.frames - played.attemptStart - resumeFrame + 2 * kBehindDialog + 100) +
                " --script " + (dir / "resume.script").string() + " --data-dir " + data.string() + " --trace " +
                (dir / "resumed.jsonl").string(),
            environment);
    }

    // The battle played without a kill, its script `lines` spending no frame in the background.
    testsupport::HostRun pausedThere(const Battle& played, const fs::path& data, const std::vector<ScriptLine>& lines)
    {
        std::ofstream(dir / "paused.script") << scriptText(lines, 0, true);
        return testsupport::runHost(
            "--headless --seed " + std::to_string(played.seed) + " --start battle:1-1 --frames " +
            std::to_string(played.frames + 2 * kBehindDialog) + " --script " + (dir / "paused.script").string() +
            " --data-dir " + data.string() + " --trace " + (dir / "whole.jsonl").string());
    }

    // The journal's last whole frame.
    static long long resumeFrameOf(const fs::path& data)
    {
        std::string problem;
        const auto journal = battlejournal::readJournal(testsupport::readFile(data / "battle.journal"), problem);
        EXPECT_TRUE(journal) << problem;
        return journal ? static_cast<long long>(journal->lastFrame) : -1;
    }

    // The resumed run's battle events after `resumeFrame` are those of the run it is compared with.
    void expectTheSameBattleAfter(long long resumeFrame, const std::vector<BattleEvent>& actual)
    {
        const std::vector<BattleEvent> expected = battleEventsAfter(readTrace(dir / "whole.jsonl"), resumeFrame);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(expected.back().text, "battle_journal_removed}");
        auto show = [](const BattleEvent& event) { return std::to_string(event.frame) + " " + event.text; };
        for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
            ASSERT_LT(i, actual.size()) << "the resumed battle stops before " << show(expected[i]);
            ASSERT_LT(i, expected.size()) << "the resumed battle goes on with " << show(actual[i]);
            ASSERT_EQ(show(actual[i]), show(expected[i]))
                << "first difference, event " << i << " after frame " << resumeFrame;
        }
    }

    testsupport::TempFolder folder{"resume"};
    fs::path dir = folder.path();
};

TEST_P(BattleResumeTest, ResumedBattleEndsAsTheUninterruptedOne)
{
    const Kill kill = GetParam();
    const Battle& played = *kill.battle;
    const fs::path data = dataDirectory("killed", played);
    const testsupport::HostRun killed =
        battle(played, data, "killed.jsonl", std::string(kill.variable) + "=" + std::to_string(kill.value));
    // The shell between reports a child killed by SIGKILL as 128 + 9.
    ASSERT_EQ(killed.status, 128 + 9) << "the run was to be killed\n" << killed.output;
    ASSERT_TRUE(fs::exists(data / "battle.journal"));
    const long long resumeFrame = resumeFrameOf(data);
    ASSERT_GE(resumeFrame, 0);

    const bool pressResume =
        kill.atResume == AtResume::PAUSED_BEHIND_DIALOG || kill.atResume == AtResume::DIALOG_OVER_PAUSE_BUTTON;
    const long long late = kill.atResume == AtResume::PAUSED_BEHIND_DIALOG ? kBehindDialog : 0;
    const std::vector<ScriptLine> lines = battleLines(played);
    for (const ScriptLine& line : lines) {
        const bool whileDialogIsUp = !line.earlierAttempt && line.battleFrame > resumeFrame &&
                                     line.battleFrame + late <= resumeFrame + 1 + kBehindDialog + kSlideOutFrames + 4;
        ASSERT_FALSE(pressResume && whileDialogIsUp)
            << "'" << line.action << "' of battle frame " << line.battleFrame
            << " would come while the dialog is up after frame " << resumeFrame;
    }
    const fs::path whole = dataDirectory("whole", played);
    if (kill.atResume == AtResume::PAUSED_BEHIND_DIALOG)
        ASSERT_EQ(pausedThere(played, whole, pausedAfter(lines, resumeFrame)).status, 0);
    else
        ASSERT_EQ(battle(played, whole, "whole.jsonl").status, 0);

    std::vector<ScriptLine> resumedLines = linesAfter(lines, resumeFrame, late, false);
    if (kill.atResume == AtResume::DIALOG_OVER_PAUSE_BUTTON)
        resumedLines.insert(resumedLines.begin(), {resumeFrame + 1 + kBehindDialog, kResumeButtonTap});
    const testsupport::HostRun resumed = resume(played, data, resumeFrame, resumedLines);
    ASSERT_EQ(resumed.status, 0) << resumed.output;
    const std::vector<TraceLine> trace = readTrace(dir / "resumed.jsonl");
    bool offered = false, resumedThere = false;
    for (const TraceLine& line : trace) {
        offered |= line.event == "resume-offered";
        resumedThere |= line.event == "battle_resumed" &&
                        line.text.find("\"battle_frame\":" + std::to_string(resumeFrame) + "}") != std::string::npos;
    }
    EXPECT_TRUE(offered);
    EXPECT_TRUE(resumedThere) << "the battle did not resume at frame " << resumeFrame;
    EXPECT_EQ(openedPauseDialogAt(trace, resumeFrame), pressResume || kill.atResume == AtResume::DIALOG_FOR_BACKGROUND);

    // Over the pause button the dialog's own doings are the resumed run's alone.
    std::vector<BattleEvent> actual;
    const long long pressed = resumeFrame + 1 + kBehindDialog;
    for (const BattleEvent& event : battleEventsAfter(trace, resumeFrame))
        if (kill.atResume != AtResume::DIALOG_OVER_PAUSE_BUTTON || event.frame < pressed ||
            event.frame > pressed + kSlideOutFrames || !isTheDialogsOwn(event))
            actual.push_back(event);
    expectTheSameBattleAfter(resumeFrame, actual);
    EXPECT_FALSE(fs::exists(data / "battle.journal")) << "the ended battle left its journal";
    EXPECT_EQ(saves(data), saves(whole));
}

// Killed again after its resume, the battle resumes once more: its journal holds the dialog the
// first resume opened, so the press on its resume button is played again on that dialog.
TEST_F(BattleResumeTest, KilledAgainAfterItsResumeItResumesAgain)
{
    const fs::path data = dataDirectory("killed");
    ASSERT_EQ(battle(kLostBattle, data, "killed.jsonl", "VANTROBEL_TEST_KILL_AT_FRAME=1150").status, 128 + 9);
    const long long first = resumeFrameOf(data);
    const std::vector<ScriptLine> lines = battleLines(kLostBattle);
    const std::vector<ScriptLine> afterFirst = linesAfter(lines, first, kBehindDialog, false);
    ASSERT_EQ(resume(kLostBattle, data, first, afterFirst, "VANTROBEL_TEST_KILL_AT_FRAME=200").status, 128 + 9);
    const long long second = resumeFrameOf(data);
    ASSERT_GT(second, first + 1 + kBehindDialog + kSlideOutFrames);
    const testsupport::HostRun resumed =
        resume(kLostBattle, data, second, linesAfter(afterFirst, second, kBehindDialog, false));
    ASSERT_EQ(resumed.status, 0) << resumed.output;

    const fs::path whole = dataDirectory("whole");
    ASSERT_EQ(pausedThere(kLostBattle, whole, pausedAfter(pausedAfter(lines, first), second)).status, 0);
    expectTheSameBattleAfter(second, battleEventsAfter(readTrace(dir / "resumed.jsonl"), second));
    EXPECT_FALSE(fs::exists(data / "battle.journal"));
    EXPECT_EQ(saves(data), saves(whole));
}

// Host frames before whose step the process is killed; journal records counted from the head (1).
constexpr const char* kAtFrame = "VANTROBEL_TEST_KILL_AT_FRAME";
constexpr const char* kInWrite = "VANTROBEL_TEST_KILL_IN_JOURNAL_WRITE";
using At = AtResume;
INSTANTIATE_TEST_SUITE_P(
    KilledAt, BattleResumeTest,
    ::testing::Values(
        Kill{"Frame1", &kLostBattle, kAtFrame, 1, At::COUNTDOWN_GOES_ON},
        Kill{"Frame2", &kLostBattle, kAtFrame, 2, At::COUNTDOWN_GOES_ON},
        Kill{"Frame41JustAfterATapInTheCountdown", &kLostBattle, kAtFrame, 41, At::COUNTDOWN_GOES_ON},
        Kill{"Frame336AfterTwoTaps", &kLostBattle, kAtFrame, 336, At::PAUSED_BEHIND_DIALOG},
        Kill{"Frame720BetweenTwoTaps", &kLostBattle, kAtFrame, 720, At::PAUSED_BEHIND_DIALOG},
        Kill{"Frame1150AtDoubleSpeed", &kLostBattle, kAtFrame, 1150, At::PAUSED_BEHIND_DIALOG},
        Kill{"Frame1405InTheBackground", &kLostBattle, kAtFrame, 1405, At::DIALOG_FOR_BACKGROUND},
        Kill{"Frame1430BehindTheBackgroundsDialog", &kLostBattle, kAtFrame, 1430, At::BACKGROUND_DIALOG_BACK},
        Kill{"Frame1520AfterThatDialogClosed", &kLostBattle, kAtFrame, 1520, At::PAUSED_BEHIND_DIALOG},
        Kill{"Frame1620PausedByThePauseKey", &kLostBattle, kAtFrame, 1620, At::DIALOG_OVER_PAUSE_BUTTON},
        Kill{"Frame1900AfterThreeTapsInARow", &kLostBattle, kAtFrame, 1900, At::PAUSED_BEHIND_DIALOG},
        Kill{"Frame2600WhileAnEnemyIsFocused", &kLostBattle, kAtFrame, 2600, At::PAUSED_BEHIND_DIALOG},
        Kill{"Frame2975NearTheEnd", &kLostBattle, kAtFrame, 2975, At::PAUSED_BEHIND_DIALOG},
        Kill{"Frame1300InAWaveCalledEarly", &kEarlyCallBattle, kAtFrame, 1300, At::PAUSED_BEHIND_DIALOG},
        Kill{"Frame1560AfterACallWhileTheCalledWaveWalks", &kEarlyCallBattle, kAtFrame, 1560,
             At::PAUSED_BEHIND_DIALOG},
        Kill{"WritingTheFirstFrame", &kLostBattle, kInWrite, 2, At::COUNTDOWN_GOES_ON},
        Kill{"WritingATapsTouchDown", &kLostBattle, kInWrite, 3, At::COUNTDOWN_GOES_ON},
        Kill{"WritingATapsTouchUp", &kLostBattle, kInWrite, 4, At::COUNTDOWN_GOES_ON},
        Kill{"WritingTheFrameAfterATap", &kLostBattle, kInWrite, 5, At::COUNTDOWN_GOES_ON},
        Kill{"WritingAFrameMidBattle", &kLostBattle, kInWrite, 61, At::PAUSED_BEHIND_DIALOG},
        // The collection item is stored the moment it is won, mid-battle: resumed, the
        // battle wins it again and must not count it twice.
        Kill{"WonBattleBeforeItsItem", &kWonBattle, kAtFrame, 325, At::PAUSED_BEHIND_DIALOG},
        Kill{"WonBattleAfterItsItem", &kWonBattle, kAtFrame, 600, At::PAUSED_BEHIND_DIALOG},
        Kill{"WonBattleNearItsEnd", &kWonBattle, kAtFrame, 5050, At::PAUSED_BEHIND_DIALOG},
        // The tutorial is stored as seen in the middle of the battle: played again, the
        // battle must still begin with it, as it began.
        Kill{"TutorialBattleInItsBuildStep", &kTutorialBattle, kAtFrame, 50, At::COUNTDOWN_GOES_ON},
        Kill{"TutorialBattleInItsPropHint", &kTutorialBattle, kAtFrame, 1500, At::COUNTDOWN_GOES_ON},
        Kill{"TutorialBattleAfterItsTutorial", &kTutorialBattle, kAtFrame, 1720, At::PAUSED_BEHIND_DIALOG},
        // An attempt begun by the pause dialog's restart (frame 300), the fail dialog's replay
        // (3100) or the win dialog's next map (5200), killed as it begins, in its countdown, in and
        // after its first taps and at double speed. Its head is record 22, 102 or 196 of its run.
        Kill{"RestartWritingItsFirstFrame", &kRestartedBattle, kInWrite, 23, At::COUNTDOWN_GOES_ON},
        Kill{"RestartTheFrameAfter", &kRestartedBattle, kAtFrame, 301, At::COUNTDOWN_GOES_ON},
        Kill{"RestartInItsCountdown", &kRestartedBattle, kAtFrame, 400, At::COUNTDOWN_GOES_ON},
        Kill{"RestartWritingItsFirstTap", &kRestartedBattle, kInWrite, 26, At::COUNTDOWN_GOES_ON},
        Kill{"RestartAfterItsFirstTap", &kRestartedBattle, kAtFrame, 600, At::PAUSED_BEHIND_DIALOG},
        Kill{"RestartAtDoubleSpeed", &kRestartedBattle, kAtFrame, 1300, At::PAUSED_BEHIND_DIALOG},
        Kill{"ReplayWritingItsFirstFrame", &kReplayedBattle, kInWrite, 103, At::COUNTDOWN_GOES_ON},
        Kill{"ReplayTheFrameAfter", &kReplayedBattle, kAtFrame, 3101, At::COUNTDOWN_GOES_ON},
        Kill{"ReplayInItsCountdown", &kReplayedBattle, kAtFrame, 3150, At::COUNTDOWN_GOES_ON},
        Kill{"ReplayWritingItsFirstTap", &kReplayedBattle, kInWrite, 106, At::COUNTDOWN_GOES_ON},
        Kill{"ReplayAfterItsFirstTap", &kReplayedBattle, kAtFrame, 3450, At::PAUSED_BEHIND_DIALOG},
        Kill{"ReplayAtDoubleSpeed", &kReplayedBattle, kAtFrame, 4200, At::PAUSED_BEHIND_DIALOG},
        Kill{"NextWritingItsFirstFrame", &kNextBattle, kInWrite, 197, At::COUNTDOWN_GOES_ON},
        Kill{"NextTheFrameAfter", &kNextBattle, kAtFrame, 5201, At::COUNTDOWN_GOES_ON},
        Kill{"NextInItsCountdown", &kNextBattle, kAtFrame, 5300, At::COUNTDOWN_GOES_ON},
        Kill{"NextWritingItsFirstTap", &kNextBattle, kInWrite, 200, At::COUNTDOWN_GOES_ON},
        Kill{"NextAfterItsFirstTap", &kNextBattle, kAtFrame, 5550, At::PAUSED_BEHIND_DIALOG},
        Kill{"NextAtDoubleSpeed", &kNextBattle, kAtFrame, 6200, At::PAUSED_BEHIND_DIALOG}),
    [](const ::testing::TestParamInfo<Kill>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// What the next launch finds after a battle stopped in ways that leave nothing to resume, and the
// answer no on the offer.
class BattleNotResumedTest : public BattleResumeTest {};

// The first attempt's head, and the heads of attempts begun by Restart, Replay and Next (the
// journal of the attempt before is gone by then).
TEST_F(BattleNotResumedTest, TornHeadIsDiscardedWithOneLineAndNothingIsOffered)
{
    const std::pair<const Battle*, int> heads[] = {
        {&kLostBattle, 1}, {&kRestartedBattle, 22}, {&kReplayedBattle, 102}, {&kNextBattle, 196}};
    for (const auto& [played, record] : heads) {
        SCOPED_TRACE(played->script);
        const fs::path data = dataDirectory(std::string("data-") + played->script, *played);
        ASSERT_EQ(
            battle(*played, data, "killed.jsonl", "VANTROBEL_TEST_KILL_IN_JOURNAL_WRITE=" + std::to_string(record))
                .status,
            128 + 9);
        ASSERT_TRUE(fs::exists(data / "battle.journal"));
        const testsupport::HostRun menu =
            testsupport::runHost("--headless --frames 5 --start menu --data-dir " + data.string() + " --trace " +
                                 (dir / "menu.jsonl").string());
        ASSERT_EQ(menu.status, 0) << menu.output;
        EXPECT_NE(menu.output.find("battle.journal is discarded: its head is cut short"), std::string::npos)
            << menu.output;
        EXPECT_EQ(std::count(menu.output.begin(), menu.output.end(), '\n'), 1) << menu.output;
        EXPECT_FALSE(fs::exists(data / "battle.journal"));
        for (const TraceLine& line : readTrace(dir / "menu.jsonl")) EXPECT_NE(line.event, "resume-offered");
    }
}

TEST_F(BattleNotResumedTest, BattleThatEndedLeavesNoJournal)
{
    const fs::path data = dataDirectory("data");
    // Killed after the battle was lost (frame 2992) and its results were saved.
    ASSERT_EQ(battle(kLostBattle, data, "killed.jsonl", "VANTROBEL_TEST_KILL_AT_FRAME=3100").status, 128 + 9);
    EXPECT_FALSE(fs::exists(data / "battle.journal"));
}

// No, tapped or said by the back key, throws the journal away and the menu stays; a second back
// key then asks whether to leave the game rather than leaving it.
TEST_F(BattleNotResumedTest, AnsweringNoDiscardsTheJournalAndStaysOnTheMenu)
{
    const struct {
        const char* name;
        const char* answer;
        std::vector<std::string> after;
    } answers[] = {{"the No button", "5 tap 548 166\n", {}},
                   {"the back key", "5 key back\n8 key back\n", {"leave-asked}"}}};
    for (const auto& answer : answers) {
        SCOPED_TRACE(answer.name);
        const fs::path data = dataDirectory(std::string("data-") + (answer.after.empty() ? "tap" : "key"));
        ASSERT_EQ(battle(kLostBattle, data, "killed.jsonl", "VANTROBEL_TEST_KILL_AT_FRAME=500").status, 128 + 9);
        // The play button beneath the offer is held by it; then no.
        std::ofstream(dir / "no.script") << "3 tap 187 282\n" << answer.answer;
        const testsupport::HostRun menu =
            testsupport::runHost("--headless --frames 30 --start menu --script " + (dir / "no.script").string() +
                                 " --data-dir " + data.string() + " --trace " + (dir / "menu.jsonl").string());
        ASSERT_EQ(menu.status, 0) << menu.output;
        EXPECT_FALSE(fs::exists(data / "battle.journal"));
        std::vector<std::string> events;
        for (const TraceLine& line : readTrace(dir / "menu.jsonl"))
            if (line.event.rfind("resume", 0) == 0 || line.event.rfind("battle", 0) == 0 || line.event == "scene" ||
                line.event.rfind("leave", 0) == 0 || line.event == "exit-requested")
                events.push_back(line.text);
        std::vector<std::string> expected{"resume-offered,\"theme\":1,\"level\":1}", "scene,\"name\":\"LayerWelcome\"}",
                                          "resume-answered,\"resume\":false}", "battle_journal_removed}"};
        expected.insert(expected.end(), answer.after.begin(), answer.after.end());
        EXPECT_EQ(events, expected);
    }
}

}  // namespace

namespace {

// A journal whose battle no longer starts as it did (here its coins differ, as after a change of
// the level's files) is not played into the new battle: that one starts afresh, with one line.
TEST_F(BattleNotResumedTest, JournalThatNoLongerFitsItsLevelStartsTheBattleAfresh)
{
    const fs::path data = dataDirectory("data");
    ASSERT_EQ(battle(kLostBattle, data, "killed.jsonl", "VANTROBEL_TEST_KILL_AT_FRAME=800").status, 128 + 9);
    const std::string text = testsupport::readFile(data / "battle.journal");
    std::string problem;
    auto journal = battlejournal::readJournal(text, problem);
    ASSERT_TRUE(journal) << problem;
    journal->head.coins += 50;
    std::ofstream(data / "battle.journal", std::ios::binary) << battlejournal::writeJournal(*journal);

    std::ofstream(dir / "yes.script") << "5 " << kYesTap << "\n";
    const testsupport::HostRun menu =
        testsupport::runHost("--headless --frames 20 --start menu --script " + (dir / "yes.script").string() +
                             " --data-dir " + data.string() + " --trace " + (dir / "menu.jsonl").string());
    ASSERT_EQ(menu.status, 0) << menu.output;
    EXPECT_NE(menu.output.find("does not fit this battle any more"), std::string::npos) << menu.output;
    std::vector<std::string> events;
    for (const TraceLine& line : readTrace(dir / "menu.jsonl"))
        if (line.event == "battle_journal" || line.event == "battle_resumed") events.push_back(line.text);
    EXPECT_EQ(events, (std::vector<std::string>{"battle_journal,\"theme\":1,\"level\":1,\"state\":\"started\"}"}));
    // The new battle's own journal, from its first frame.
    const auto fresh = battlejournal::readJournal(testsupport::readFile(data / "battle.journal"), problem);
    ASSERT_TRUE(fresh) << problem;
    EXPECT_LT(fresh->lastFrame, 20u);
}

}  // namespace

namespace {

// A journal left by the lost battle killed before frame 800, changed as damage, an edit or another
// game would change it, then the main menu's offer accepted. What cannot be trusted is refused
// with one line before anything stored is touched; damage after the head ends the replay there.
class DamagedJournalTest : public BattleResumeTest {};

// The journal's text with one record line replaced, its seal made to fit as an editor who knew
// the seals would make it, or left as it was.
std::string replaceRecord(const std::string& text, const std::string& line, const std::string& with, bool reseal)
{
    const auto contents = [&] {
        std::string problem;
        return battlejournal::readJournal(text, problem);
    }();
    std::string edited;
    std::size_t at = text.find('\n') + 1;
    battlejournal::Sealer seal;
    seal.head(contents->head);
    edited = text.substr(0, at);
    for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string whole = text.substr(at, end - at);
        std::string body = whole.substr(0, whole.rfind(' '));
        if (body == line) body = with;
        const std::string sealed = seal.line(body);
        edited += body == with && !reseal ? body + whole.substr(whole.rfind(' ')) + "\n" : sealed;
    }
    return edited;
}

TEST_F(DamagedJournalTest, IsRefusedOrCutShortWithOneLineAndNothingStoredChanges)
{
    const fs::path killed = dataDirectory("killed");
    ASSERT_EQ(battle(kLostBattle, killed, "killed.jsonl", "VANTROBEL_TEST_KILL_AT_FRAME=800").status, 128 + 9);
    // A start of the game writes the saves a new player lacks; the offer left unanswered keeps
    // the journal.
    ASSERT_EQ(testsupport::runHost("--headless --frames 3 --start menu --data-dir " + killed.string()).status, 0);
    const std::string text = testsupport::readFile(killed / "battle.journal");
    std::string problem;
    const auto journal = battlejournal::readJournal(text, problem);
    ASSERT_TRUE(journal) << problem;
    ASSERT_EQ(journal->lastFrame, 770u);  // a tap's frame; the one before it closed on 760
    const std::string last = std::to_string(journal->lastFrame);

    auto withHead = [&](auto change) {
        BattleJournalContents changed = *journal;
        change(changed.head);
        return battlejournal::writeJournal(changed);
    };
    std::string otherGame = text;
    otherGame.replace(otherGame.find("game=") + 5, 1, "9");
    struct Case {
        const char* name;
        std::string journal;
        int storedGold;               // -1: as the battle left it
        const char* line;             // the one line the run prints
        long long resumedAt;          // the frame the battle comes back at, -1 for none
        bool playedToItsEnd = false;  // the replay ends the battle, whose results are saved
    };
    const Case cases[] = {
        {"whole", text, -1, nullptr, 770},
        {"last frame edited", replaceRecord(text, last, "9028", false), -1, "resumes at frame 760: a record is damaged",
         760},
        {"last frame edited and sealed past the longest battle", replaceRecord(text, last, "99999999999", true), -1,
         "resumes at frame 760: it goes on past the longest battle", 760},
        {"last frame edited and sealed far on", replaceRecord(text, last, "9028", true), -1,
         "ended its battle at frame", -1, true},
        {"a tap's place edited", replaceRecord(text, "700 d 0 300 200", "700 d 0 310 200", false), -1,
         "resumes at frame 693: a record is damaged", 693},
        {"another version's", otherGame, -1, "is discarded: another version of the game wrote it", -1},
        {"a map not open", withHead([](BattleJournalHead& head) { head.level = 5; }), -1,
         "is discarded: its map 1-5 is not open", -1},
        {"a map of no theme", withHead([](BattleJournalHead& head) {
             head.theme = 4;
             head.level = 20;
         }),
         -1, "is discarded: its map 4-20 is not open", -1},
        {"gold in debt", withHead([](BattleJournalHead& head) { head.stock.gold = -500; }), 40,
         "is discarded: the stored gold, props or collection items are none its battle held", -1},
        {"saves that moved on", text, 40,
         "is discarded: the stored gold, props or collection items are none its battle held", -1},
        {"props it never held", withHead([](BattleJournalHead& head) { head.stock.props[2] = 7; }), -1,
         "is discarded: the stored gold, props or collection items are none its battle held", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path data = dir / "data";
        fs::remove_all(data);
        fs::copy(killed, data, fs::copy_options::recursive);
        std::ofstream(data / "battle.journal", std::ios::binary | std::ios::trunc) << c.journal;
        if (c.storedGold >= 0) testsupport::storeGold(data, c.storedGold);
        const auto before = saves(data);

        std::ofstream(dir / "yes.script") << kYesFrame << " " << kYesTap << "\n";
        const testsupport::HostRun menu =
            testsupport::runHost("--headless --frames 20 --start menu --script " + (dir / "yes.script").string() +
                                 " --data-dir " + data.string() + " --trace " + (dir / "menu.jsonl").string());
        ASSERT_EQ(menu.status, 0) << menu.output;
        if (c.line) {
            EXPECT_NE(menu.output.find(c.line), std::string::npos) << menu.output;
            EXPECT_EQ(std::count(menu.output.begin(), menu.output.end(), '\n'), 1) << menu.output;
        } else {
            EXPECT_EQ(menu.output, "");
        }
        long long resumedAt = -1;
        bool offered = false;
        for (const TraceLine& line : readTrace(dir / "menu.jsonl")) {
            offered |= line.event == "resume-offered";
            if (line.event == "battle_resumed")
                resumedAt = std::stoll(testsupport::traceField(line.text, "battle_frame"));
        }
        EXPECT_EQ(resumedAt, c.resumedAt);
        EXPECT_EQ(offered, c.resumedAt >= 0 || c.playedToItsEnd);
        if (c.resumedAt < 0) {
            EXPECT_FALSE(fs::exists(data / "battle.journal"));
            if (!c.playedToItsEnd) {
                EXPECT_EQ(saves(data), before);
            }
        }
    }
}

// Killed at any frame, the journal on disk reaches to within half a second of it, and holds every
// tap the battle heard before it.
TEST_F(DamagedJournalTest, AKillLosesAtMostHalfASecondAndNoInput)
{
    const std::vector<ScriptLine> lines = battleLines(kLostBattle);
    for (long long frame : {45LL, 201LL, 229LL, 334LL, 701LL, 990LL, 1101LL, 1401LL, 1750LL, 2500LL}) {
        SCOPED_TRACE("killed before frame " + std::to_string(frame));
        const fs::path data = dataDirectory("killed" + std::to_string(frame));
        ASSERT_EQ(
            battle(kLostBattle, data, "killed.jsonl", "VANTROBEL_TEST_KILL_AT_FRAME=" + std::to_string(frame)).status,
            128 + 9);
        std::string problem;
        const auto journal = battlejournal::readJournal(testsupport::readFile(data / "battle.journal"), problem);
        ASSERT_TRUE(journal) << problem;
        // Until the background at 1400 host and battle frames are one; the battle stood still
        // for ten of them there.
        const long long finished = frame - 1 - (frame > 1410 ? 10 : frame > 1400 ? frame - 1400 : 0);
        EXPECT_GE(static_cast<long long>(journal->lastFrame),
                  finished - static_cast<long long>(BattleJournal::kFlushEvery) + 1);
        EXPECT_LE(static_cast<long long>(journal->lastFrame), finished);
        std::size_t taps = 0, heard = 0;
        for (const ScriptLine& line : lines)
            if (line.action.rfind("tap", 0) == 0 && line.battleFrame <= finished) ++taps;
        for (const auto& [at, events] : journal->events)
            for (const platform::InputEvent& event : events)
                heard += event.kind == platform::InputEvent::Kind::TOUCH_DOWN;
        EXPECT_EQ(heard, taps);
    }
}

}  // namespace
