// The battle journal's file read back: what a whole file gives, where a torn or damaged one stops,
// and which heads are refused.
#include "battle/journal/BattleJournalFile.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>

#include <string>
#include <vector>

namespace {

using platform::InputEvent;
using Kind = platform::InputEvent::Kind;

// Builds journals as text with the formatting functions of battlejournal, reads them back with
// readJournal and compares the results. A journal is a checksummed head line followed by records
// that carry their frame number, and a line with the number alone closes that frame. Two kinds of
// trouble are kept apart: a bad head refuses the whole journal through the problem argument, while
// a bad tail still gives a journal that ends at the last closed frame and says why in tailProblem.
// The sample head and journal here are the common starting point, which the tests extend, cut or
// alter.
BattleJournalHead sampleHead()
{
    BattleJournalHead head;
    head.theme = 2;
    head.level = 7;
    // Both states need more than 32 bits, so a reader or writer that narrowed them would not give
    // back an equal head.
    head.randomState = 0x1234567890abULL;
    head.enterState = 0xfedcba987654ULL;
    head.coins = 450;
    head.gold = 1234;
    head.props = {3, 0, 1, 9, 2};
    head.items = {0, 12, 3, 0, 1};
    head.opening = {true, 0b1010110};
    return head;
}

InputEvent touch(Kind kind, float x, float y, int id = 0) { return InputEvent{kind, id, {x, y}}; }

// Frames 1..3: a tap in frame 1, the speed key and the game's own pause before frame 2, a drag
// in frame 3 whose points need every bit of a float, and the back key; then the pause key before
// frame 4 and its touch down without the line that closes frame 4.
std::string sampleJournal()
{
    using namespace battlejournal;
    InputEvent back{Kind::KEY, 0, {}};
    back.key = platform::Key::BACK;
    return formatHead(sampleHead()) + formatEvent(1, touch(Kind::TOUCH_DOWN, 100, 200)) +
           formatEvent(1, touch(Kind::TOUCH_UP, 100, 200)) + formatFrame(1) +
           formatCommand(2, BattleCommand::SPEED_KEY) + formatCommand(2, BattleCommand::PAUSED_BEHIND_DIALOG) +
           formatFrame(2) + formatEvent(3, touch(Kind::TOUCH_MOVE, 0.1f, 511.99997f, 1)) + formatEvent(3, back) +
           formatEvent(3, InputEvent{Kind::TOUCH_CANCEL_ALL, 0, {}}) + formatFrame(3) +
           formatCommand(4, BattleCommand::PAUSE_KEY) + formatEvent(4, touch(Kind::TOUCH_DOWN, 5, 6));
}

TEST(BattleJournalFileTest, ReadsBackTheHeadAndTheInputOfEveryFinishedFrame)
{
    std::string problem;
    const std::string text = sampleJournal();
    const auto journal = battlejournal::readJournal(text, problem);
    ASSERT_TRUE(journal) << problem;
    EXPECT_EQ(journal->head, sampleHead());
    EXPECT_EQ(journal->lastFrame, 3u);
    // Only frames 1 and 3 have events. Frame 2 holds nothing but commands, so it gets an entry in
    // the commands map and none here.
    ASSERT_EQ(journal->events.size(), 2u);
    const std::vector<InputEvent>& tap = journal->events.at(1);
    ASSERT_EQ(tap.size(), 2u);
    EXPECT_EQ(tap[0].kind, Kind::TOUCH_DOWN);
    EXPECT_EQ(tap[1].kind, Kind::TOUCH_UP);
    EXPECT_EQ(tap[1].location.y, 200.0f);
    const std::vector<InputEvent>& third = journal->events.at(3);
    ASSERT_EQ(third.size(), 3u);
    EXPECT_EQ(third[0].touchId, 1);
    // The comparison is exact on purpose: a coordinate rounded on its way through the text would
    // make a replayed touch differ from the one recorded.
    EXPECT_EQ(third[0].location.x, 0.1f);  // bit for bit
    EXPECT_EQ(third[0].location.y, 511.99997f);
    EXPECT_EQ(third[1].kind, Kind::KEY);
    EXPECT_EQ(third[1].key, platform::Key::BACK);
    EXPECT_EQ(third[2].kind, Kind::TOUCH_CANCEL_ALL);
    ASSERT_EQ(journal->commands.size(), 1u);
    EXPECT_EQ(journal->commands.at(2),
              (std::vector<BattleCommand>{BattleCommand::SPEED_KEY, BattleCommand::PAUSED_BEHIND_DIALOG}));
    // Frame 4 never finished: its key and touch are not played again, and appending starts before them.
    EXPECT_EQ(journal->events.count(4), 0u);
    EXPECT_EQ(journal->commands.count(4), 0u);
    EXPECT_EQ(journal->tailProblem, "its last frame did not finish");
    // wholeLength is the offset just past the line that closed frame 3, so the rest of the text is
    // exactly the two records of the unfinished frame 4.
    EXPECT_EQ(text.substr(journal->wholeLength), battlejournal::formatCommand(4, BattleCommand::PAUSE_KEY) +
                                                     battlejournal::formatEvent(4, touch(Kind::TOUCH_DOWN, 5, 6)));
}

TEST(BattleJournalFileTest, StopsAtTheLastFinishedFrameBeforeATornOrDamagedRecord)
{
    // The common part closes frames 1 and 2 and leaves a tap in frame 2. Each tail is appended to
    // it, so the last frame can never fall below 2.
    const std::string whole = battlejournal::formatHead(sampleHead()) + "1\n2 d 0 10 10\n2 u 0 10 10\n2\n";
    struct Case {
        const char* name;
        std::string tail;
        std::uint64_t lastFrame;
        const char* problem;
    };
    // A record counts only with its line end: "3" alone is cut short, while "3\n" closes frame 3.
    // Reading stops at the first bad record, so in "3 d 0 1x 1\n3\n" the sound line after it does
    // not close frame 3. Order is checked too: once an event names frame 4, a line closing frame 3
    // is refused.
    const Case cases[] = {
        {"nothing more", "", 2, ""},
        {"frame line cut short", "3", 2, "its last record is cut short"},
        {"event cut short", "3 d 0 1", 2, "its last record is cut short"},
        {"then a frame", "3\n", 3, ""},
        {"unknown kind", "3 z 0 1 1\n4\n", 2, "a record is damaged"},
        {"bad number", "3 d 0 1x 1\n3\n", 2, "a record is damaged"},
        {"extra field", "3 k back now\n3\n", 2, "a record is damaged"},
        {"a command", "3 h speed\n3\n", 3, ""},
        {"unknown command", "3 h jump\n3\n", 2, "a record is damaged"},
        {"command with more", "3 h pause twice\n3\n", 2, "a record is damaged"},
        {"command of a finished frame", "2 h pause\n3\n", 2, "a record is out of order"},
        {"command without its frame", "3 h dialog\n", 2, "its last frame did not finish"},
        {"zeros of a lost block", std::string(16, '\0'), 2, "its last record is cut short"},
        {"frame twice", "2\n", 2, "a record is out of order"},
        {"event of a finished frame", "1 d 0 1 1\n3\n", 2, "a record is out of order"},
        {"frame before its events", "4 d 0 1 1\n3\n", 2, "a record is out of order"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string problem;
        const std::string text = whole + c.tail;
        const auto journal = battlejournal::readJournal(text, problem);
        // A bad tail is no refusal: the journal is still returned, and only tailProblem tells that
        // something was left out.
        ASSERT_TRUE(journal) << problem;
        EXPECT_EQ(journal->lastFrame, c.lastFrame);
        EXPECT_EQ(journal->tailProblem, c.problem);
        EXPECT_EQ(journal->events.at(2).size(), 2u);
        // What is kept ends with the line that closed its last frame.
        EXPECT_EQ(text.substr(0, journal->wholeLength).back(), '\n');
        // The kept length may grow past the common part when the tail closes a frame, as "3\n"
        // does, but it must not cut into that part.
        EXPECT_GE(journal->wholeLength, whole.size());
    }
}

// A head whose items field reads `items`, with a checksum that fits it.
std::string withItems(const std::string& items)
{
    std::string head = battlejournal::formatHead(sampleHead());
    // The 6 is the length of "items=", so the body keeps the head up to and including the equals
    // sign and puts the given text in place of what followed.
    const std::string body = head.substr(0, head.find("items=") + 6) + items;
    // The checksum covers the head's text before " check=". It is computed over the altered body,
    // so a refusal must come from the items themselves and not from a checksum that does not fit.
    const auto check =
        static_cast<unsigned>(crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    // Eight hexadecimal digits and the closing zero need 9 of the 16 characters; the format pads
    // with zeros, so the field keeps its width for small values.
    char text[16];
    std::snprintf(text, sizeof text, "%08x", check);
    return body + " check=" + text + "\n1\n";
}

TEST(BattleJournalFileTest, ReadsBackEveryCollectionItemCountOrNone)
{
    BattleJournalHead none = sampleHead();
    // A head without item counts must come back with an empty list, not with a list holding one
    // zero.
    none.items.clear();
    for (const BattleJournalHead& head : {sampleHead(), none}) {
        std::string problem;
        const auto journal = battlejournal::readJournal(battlejournal::formatHead(head) + "1\n", problem);
        ASSERT_TRUE(journal) << problem;
        EXPECT_EQ(journal->head, head);
    }
}

TEST(BattleJournalFileTest, RefusesAJournalWhoseHeadIsDamaged)
{
    const std::string head = battlejournal::formatHead(sampleHead());
    std::string flipped = head;
    // The 5 skips "gold=", so the first digit changes and 1234 becomes 9234: still a valid number,
    // which only the checksum can tell is wrong.
    flipped[flipped.find("gold=") + 5] = '9';  // a digit changed: the checksum no longer fits
    std::string badCheck = head;
    // The head ends with a line break, so size() - 2 is the last digit of the checksum. Choosing
    // between 0 and 1 makes sure that the digit really changes.
    badCheck[head.size() - 2] = badCheck[head.size() - 2] == '0' ? '1' : '0';
    struct Case {
        const char* name;
        std::string text;
        const char* problem;
    };
    // The two cases of other versions expect the version message and not "damaged", although their
    // checksum is just zeros, so the version is judged before the checksum. The three items cases
    // pass the checksum and fail on the field: a letter, nothing after a comma, a negative count.
    const Case cases[] = {
        {"empty", "", "it is empty"},
        {"head cut short", head.substr(0, head.size() / 2), "its head is cut short"},
        {"another file", "<?xml version=\"1.0\"?>\n", "it is no battle journal"},
        {"changed field", flipped + "1\n", "its head is damaged"},
        {"changed checksum", badCheck + "1\n", "its head is damaged"},
        {"version before the opening", "vantrobel-battle-journal 2 theme=1 level=1 check=00000000\n",
         "another version of the game wrote it"},
        {"older version", "vantrobel-battle-journal 1 theme=1 level=1 check=00000000\n",
         "another version of the game wrote it"},
        {"items not numbers", withItems("1,x"), "its head is damaged"},
        {"items cut short", withItems("1,"), "its head is damaged"},
        {"items negative", withItems("-1"), "its head is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string problem;
        EXPECT_FALSE(battlejournal::readJournal(c.text, problem));
        EXPECT_EQ(problem, c.problem);
    }
}

}  // namespace
