// Killing the real game (SIGKILL) in the middle of a scripted battle, at many frames and in the
// middle of a journal write, then resuming it from the main menu: from the frame it resumes at, its
// trace and its final saves are those of the same battle played without the interruption.
#include "support/HostProcess.h"
#include "support/StoredValues.h"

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

// The script taps obstacles and an enemy: the focus each tap sets lasts until the next one, so a
// tap lost or doubled on the way shows long after it.
const fs::path kBattleScript = fs::path(VANTROBEL_FIXTURES) / "resume" / "battle.script";
// Where the offer's yes button sits on the main menu (design coordinates).
const char* kYesTap = "tap 348 166";
constexpr long long kBattleFrames = 3200;  // the scripted battle on 1-1 is lost at frame 2992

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

// The battle's events after battle frame `after`, each with its battle frame, up to the journal's
// removal when the battle ended. Touches are left out: the resumed run has its own tap to go on;
// so are the sound player's handles, which count every sound of the process, the menu's included.
std::vector<std::string> battleEventsAfter(const std::vector<TraceLine>& trace, long long after)
{
    long long base = -1;
    std::vector<std::string> events;
    for (const TraceLine& line : trace) {
        if (line.event == "battle_journal") base = line.frame;
        if (base < 0 || line.frame - base <= after || line.event == "touch") continue;
        static const std::regex handle(R"(,"id":\d+)");
        const std::string text = line.event == "sound" ? std::regex_replace(line.text, handle, "") : line.text;
        events.push_back(std::to_string(line.frame - base) + " " + text);
        if (line.event == "battle_journal_removed") break;
    }
    return events;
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
    const char* variable;
    int value;
};

void PrintTo(const Kill& kill, std::ostream* out) { *out << kill.variable << "=" << kill.value; }

class BattleResumeTest : public ::testing::TestWithParam<Kill> {
protected:
    void SetUp() override
    {
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (char& c : name)
            if (c == '/') c = '_';
        dir = fs::temp_directory_path() / ("vantrobel-resume-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A player who has seen the tutorial of battle 1-1 (so that it starts with its countdown).
    testsupport::HostRun battle(const fs::path& data, const std::string& trace, const std::string& environment = "")
    {
        testsupport::storeFirstShowHelp(data);
        return testsupport::runHost("--headless --seed 7 --start battle:1-1 --frames " + std::to_string(kBattleFrames) +
                                        " --script " + kBattleScript.string() + " --data-dir " + data.string() +
                                        " --trace " + (dir / trace).string(),
                                    environment);
    }

    // The main menu's offer accepted on frame 5; on frame 6 the battle, waiting paused, is tapped
    // to go on, and then gets the script's taps after `resumeFrame` at the frames they had.
    testsupport::HostRun resume(const fs::path& data, long long resumeFrame)
    {
        std::ostringstream script;
        script << "5 " << kYesTap << "\n6 tap 10 10\n";
        for (const std::string& line : testsupport::readLines(kBattleScript)) {
            const long long frame = std::stoll(line);
            if (frame > resumeFrame) script << frame - resumeFrame + 5 << line.substr(line.find(' ')) << "\n";
        }
        std::ofstream(dir / "resume.script") << script.str();
        return testsupport::runHost("--headless --seed 99 --start menu --frames " +
                                    std::to_string(kBattleFrames - resumeFrame + 100) + " --script " +
                                    (dir / "resume.script").string() + " --data-dir " + data.string() + " --trace " +
                                    (dir / "resumed.jsonl").string());
    }

    fs::path dir;
};

TEST_P(BattleResumeTest, ResumedBattleEndsAsTheUninterruptedOne)
{
    const Kill kill = GetParam();
    ASSERT_EQ(battle(dir / "whole", "whole.jsonl").status, 0);
    const fs::path data = dir / "killed";
    const testsupport::HostRun killed =
        battle(data, "killed.jsonl", std::string(kill.variable) + "=" + std::to_string(kill.value));
    // The shell between reports a child killed by SIGKILL as 128 + 9.
    ASSERT_EQ(killed.status, 128 + 9) << "the run was to be killed\n" << killed.output;
    ASSERT_TRUE(fs::exists(data / "battle.journal"));

    std::string problem;
    const auto journal = battlejournal::readJournal(testsupport::readFile(data / "battle.journal"), problem);
    ASSERT_TRUE(journal) << problem;
    const long long resumeFrame = static_cast<long long>(journal->lastFrame);

    const testsupport::HostRun resumed = resume(data, resumeFrame);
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

    const std::vector<std::string> expected = battleEventsAfter(readTrace(dir / "whole.jsonl"), resumeFrame);
    const std::vector<std::string> actual = battleEventsAfter(trace, resumeFrame);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(expected.back().substr(expected.back().find(' ') + 1), "battle_journal_removed}");
    for (std::size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        ASSERT_LT(i, actual.size()) << "the resumed battle stops before " << expected[i];
        ASSERT_LT(i, expected.size()) << "the resumed battle goes on with " << actual[i];
        ASSERT_EQ(actual[i], expected[i]) << "first difference, event " << i << " after frame " << resumeFrame;
    }
    EXPECT_FALSE(fs::exists(data / "battle.journal")) << "the ended battle left its journal";
    EXPECT_EQ(saves(data), saves(dir / "whole"));
}

// Frames before the step of the frame named; journal records counted from the head (1).
INSTANTIATE_TEST_SUITE_P(KilledAt, BattleResumeTest,
                         ::testing::Values(Kill{"Frame1", "VANTROBEL_TEST_KILL_AT_FRAME", 1},
                                           Kill{"Frame2", "VANTROBEL_TEST_KILL_AT_FRAME", 2},
                                           Kill{"Frame41JustAfterATap", "VANTROBEL_TEST_KILL_AT_FRAME", 41},
                                           Kill{"Frame334", "VANTROBEL_TEST_KILL_AT_FRAME", 334},
                                           Kill{"Frame701BetweenTwoTaps", "VANTROBEL_TEST_KILL_AT_FRAME", 701},
                                           Kill{"Frame1500", "VANTROBEL_TEST_KILL_AT_FRAME", 1500},
                                           Kill{"Frame2400", "VANTROBEL_TEST_KILL_AT_FRAME", 2400},
                                           Kill{"Frame2600WhileAnEnemyIsFocused", "VANTROBEL_TEST_KILL_AT_FRAME", 2600},
                                           Kill{"Frame2991NearTheEnd", "VANTROBEL_TEST_KILL_AT_FRAME", 2991},
                                           Kill{"WritingTheFirstFrame", "VANTROBEL_TEST_KILL_IN_JOURNAL_WRITE", 2},
                                           Kill{"WritingATapsTouchDown", "VANTROBEL_TEST_KILL_IN_JOURNAL_WRITE", 41},
                                           Kill{"WritingATapsTouchUp", "VANTROBEL_TEST_KILL_IN_JOURNAL_WRITE", 42},
                                           Kill{"WritingTheFrameAfterATap", "VANTROBEL_TEST_KILL_IN_JOURNAL_WRITE", 43},
                                           Kill{"WritingAFrameMidBattle", "VANTROBEL_TEST_KILL_IN_JOURNAL_WRITE",
                                                1777}),
                         [](const ::testing::TestParamInfo<Kill>& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// What the next launch finds after a battle stopped in ways that leave nothing to resume, and the
// answer no on the offer.
class BattleNotResumedTest : public BattleResumeTest {};

TEST_F(BattleNotResumedTest, TornHeadIsDiscardedWithOneLineAndNothingIsOffered)
{
    const fs::path data = dir / "data";
    ASSERT_EQ(battle(data, "killed.jsonl", "VANTROBEL_TEST_KILL_IN_JOURNAL_WRITE=1").status, 128 + 9);
    ASSERT_TRUE(fs::exists(data / "battle.journal"));
    const testsupport::HostRun menu = testsupport::runHost("--headless --frames 5 --start menu --data-dir " +
                                                           data.string() + " --trace " + (dir / "menu.jsonl").string());
    ASSERT_EQ(menu.status, 0) << menu.output;
    EXPECT_NE(menu.output.find("battle.journal is discarded: its head is cut short"), std::string::npos) << menu.output;
    EXPECT_EQ(std::count(menu.output.begin(), menu.output.end(), '\n'), 1) << menu.output;
    EXPECT_FALSE(fs::exists(data / "battle.journal"));
    for (const TraceLine& line : readTrace(dir / "menu.jsonl")) EXPECT_NE(line.event, "resume-offered");
}

TEST_F(BattleNotResumedTest, BattleThatEndedLeavesNoJournal)
{
    const fs::path data = dir / "data";
    // Killed after the battle was lost (frame 2992) and its results were saved.
    ASSERT_EQ(battle(data, "killed.jsonl", "VANTROBEL_TEST_KILL_AT_FRAME=3100").status, 128 + 9);
    EXPECT_FALSE(fs::exists(data / "battle.journal"));
}

TEST_F(BattleNotResumedTest, AnsweringNoDiscardsTheJournalAndStaysOnTheMenu)
{
    const fs::path data = dir / "data";
    ASSERT_EQ(battle(data, "killed.jsonl", "VANTROBEL_TEST_KILL_AT_FRAME=500").status, 128 + 9);
    // The play button beneath the offer is held by it; then no.
    std::ofstream(dir / "no.script") << "3 tap 187 282\n5 tap 548 166\n";
    const testsupport::HostRun menu =
        testsupport::runHost("--headless --frames 30 --start menu --script " + (dir / "no.script").string() +
                             " --data-dir " + data.string() + " --trace " + (dir / "menu.jsonl").string());
    ASSERT_EQ(menu.status, 0) << menu.output;
    EXPECT_FALSE(fs::exists(data / "battle.journal"));
    std::vector<std::string> events;
    for (const TraceLine& line : readTrace(dir / "menu.jsonl"))
        if (line.event.rfind("resume", 0) == 0 || line.event.rfind("battle", 0) == 0 || line.event == "scene")
            events.push_back(line.text);
    EXPECT_EQ(events,
              (std::vector<std::string>{"resume-offered,\"theme\":1,\"level\":1}", "scene,\"name\":\"LayerWelcome\"}",
                                        "resume-answered,\"resume\":false}", "battle_journal_removed}"}));
}

}  // namespace

namespace {

// A journal whose battle no longer starts as it did (here its coins differ, as after a change of
// the level's files) is not played into the new battle: that one starts afresh, with one line.
TEST_F(BattleNotResumedTest, JournalThatNoLongerFitsItsLevelStartsTheBattleAfresh)
{
    const fs::path data = dir / "data";
    ASSERT_EQ(battle(data, "killed.jsonl", "VANTROBEL_TEST_KILL_AT_FRAME=800").status, 128 + 9);
    const std::string text = testsupport::readFile(data / "battle.journal");
    std::string problem;
    auto journal = battlejournal::readJournal(text, problem);
    ASSERT_TRUE(journal) << problem;
    journal->head.coins += 50;
    std::ofstream(data / "battle.journal", std::ios::binary)
        << battlejournal::formatHead(journal->head) << text.substr(text.find('\n') + 1);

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
