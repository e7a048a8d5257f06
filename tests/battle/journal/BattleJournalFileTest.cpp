// The battle journal's file read back: what a whole file gives, where a torn or damaged one stops,
// and which heads are refused.
#include "battle/journal/BattleJournalFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::InputEvent;
using Kind = platform::InputEvent::Kind;

// Writes journal text with battlejournal::Sealer and reads it back with readJournal, so that
// writer and reader are held against each other. Each line's seal depends on the lines before it,
// so a text has to be made in file order by one Sealer, and a copied Sealer lets a case add its
// own ending to a shared beginning. A bad ending still gives a journal, cut back to its last
// finished frame with the reason in tailProblem. A bad head gives no journal at all, and the
// reason comes back through the problem argument.
BattleJournalHead sampleHead()
{
    BattleJournalHead head;
    head.theme = 2;
    head.level = 7;
    head.randomState = 0x1234567890abULL;
    head.enterState = 0xfedcba987654ULL;
    head.coins = 450;
    // A stock is an amount that may not be negative, exactly five prop counts, and a list of item
    // counts that may be empty. The counts differ from place to place, so a shifted or dropped one
    // shows up in the comparison.
    head.stock = {1234, {3, 0, 1, 9, 2}, {0, 12, 3, 0, 1}};
    head.opening = {true, 0b1010110};
    return head;
}

InputEvent touch(Kind kind, float x, float y, int id = 0) { return InputEvent{kind, id, {x, y}}; }

// Lines one after the other; a braced list seals them in its order, as a sum would not.
std::string lines(std::initializer_list<std::string> sealed)
{
    std::string text;
    for (const std::string& line : sealed) text += line;
    return text;
}

// Frames 1..3: a tap in frame 1, the speed key and the game's own pause before frame 2, a drag
// in frame 3 whose points need every bit of a float, and the back key; then the pause key before
// frame 4 and its touch down without the line that closes frame 4.
std::string sampleJournal(battlejournal::Sealer& seal)
{
    InputEvent back{Kind::KEY, 0, {}};
    back.key = platform::Key::BACK;
    // The number given to event and command is the frame they belong to, and their lines stand
    // before the frame line that closes it. Only that closing line makes them count.
    return lines({seal.head(sampleHead()), seal.event(1, touch(Kind::TOUCH_DOWN, 100, 200)),
                  seal.event(1, touch(Kind::TOUCH_UP, 100, 200)), seal.frame(1),
                  seal.command(2, BattleCommand::SPEED_KEY), seal.command(2, BattleCommand::PAUSED_BEHIND_DIALOG),
                  seal.frame(2), seal.event(3, touch(Kind::TOUCH_MOVE, 0.1f, 511.99997f, 1)), seal.event(3, back),
                  seal.event(3, InputEvent{Kind::TOUCH_CANCEL_ALL, 0, {}}), seal.frame(3),
                  seal.command(4, BattleCommand::PAUSE_KEY), seal.event(4, touch(Kind::TOUCH_DOWN, 5, 6))});
}

TEST(BattleJournalFileTest, ReadsBackTheHeadAndTheInputOfEveryFinishedFrame)
{
    std::string problem;
    battlejournal::Sealer seal;
    const std::string text = sampleJournal(seal);
    const auto journal = battlejournal::readJournal(text, problem);
    ASSERT_TRUE(journal) << problem;
    EXPECT_EQ(journal->head, sampleHead());
    EXPECT_EQ(journal->lastFrame, 3u);
    // Frames 1 and 3 have events; frame 2 has only commands, which are kept in a map of their own.
    ASSERT_EQ(journal->events.size(), 2u);
    const std::vector<InputEvent>& tap = journal->events.at(1);
    ASSERT_EQ(tap.size(), 2u);
    EXPECT_EQ(tap[0].kind, Kind::TOUCH_DOWN);
    EXPECT_EQ(tap[1].kind, Kind::TOUCH_UP);
    EXPECT_EQ(tap[1].location.y, 200.0f);
    const std::vector<InputEvent>& third = journal->events.at(3);
    ASSERT_EQ(third.size(), 3u);
    EXPECT_EQ(third[0].touchId, 1);
    EXPECT_EQ(third[0].location.x, 0.1f);  // bit for bit
    // This is the float just below 512, so a coordinate written with six significant digits would
    // come back as 512.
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
    // wholeLength is the offset just past the line closing frame 3, and lastSeal is the seal the
    // next line must follow. Sealing the two dropped lines again from there gives the very bytes
    // that were cut off, which shows that a game that goes on writing after the cut produces a
    // chain the reader accepts.
    battlejournal::Sealer again;
    again.continueAfter(journal->lastSeal);
    EXPECT_EQ(text.substr(journal->wholeLength),
              lines({again.command(4, BattleCommand::PAUSE_KEY), again.event(4, touch(Kind::TOUCH_DOWN, 5, 6))}));
    // Written again from what was read, the journal reads back the same.
    const auto rewritten = battlejournal::readJournal(battlejournal::writeJournal(*journal), problem);
    ASSERT_TRUE(rewritten) << problem;
    EXPECT_EQ(rewritten->head, journal->head);
    EXPECT_EQ(rewritten->lastFrame, journal->lastFrame);
    EXPECT_EQ(rewritten->commands, journal->commands);
    EXPECT_EQ(rewritten->events.at(3).size(), 3u);
    // The unfinished frame 4 was not carried into the journal, so the rewritten text ends on a
    // closed frame and has nothing to report.
    EXPECT_EQ(rewritten->tailProblem, "");
}

// Every whole line of `tail` sealed after `seal`; what follows the last newline stays as it is.
std::string sealed(battlejournal::Sealer seal, const std::string& tail)
{
    // The Sealer arrives by value, so sealing here does not advance the caller's, and every case
    // below can begin its tail from the same point in the chain.
    std::string text;
    std::size_t at = 0;
    // For "3 h speed\n9000\n" two lines are sealed, each following the one before. A tail without
    // a newline skips the loop and is returned unsealed, which is how a record cut short is made.
    for (std::size_t end; (end = tail.find('\n', at)) != std::string::npos; at = end + 1)
        text += seal.line(tail.substr(at, end - at));
    return text + tail.substr(at);
}

TEST(BattleJournalFileTest, StopsAtTheLastFinishedFrameBeforeATornOrDamagedRecord)
{
    battlejournal::Sealer seal;
    const std::string whole =
        lines({seal.head(sampleHead()), seal.frame(1), seal.event(2, touch(Kind::TOUCH_DOWN, 10, 10)),
               seal.event(2, touch(Kind::TOUCH_UP, 10, 10)), seal.frame(2)});
    // From here on `seal` stands just after the line closing frame 2 and must not be advanced
    // itself; the tails are made from copies of it.
    const std::string frame3 = sealed(seal, "3\n");
    std::string flippedSeal = frame3;
    // The last character is the newline, so the one before it belongs to the seal.
    flippedSeal[flippedSeal.size() - 2] ^= 1;
    std::string flippedFrame = frame3;
    flippedFrame[0] = '9';  // the edit of a last frame: its seal no longer fits
    const std::string past = std::to_string(battlejournal::kMostFrames + 1);
    // The copy seals an event that is then thrown away, so the "3" that follows is well formed but
    // chained to a line the file does not hold.
    battlejournal::Sealer skipped = seal;
    skipped.line("3 d 0 1 1");  // written, then lost
    const std::string afterALostLine = skipped.line("3");
    // A fresh chain gives the same frame 1 line that already stands in `whole`. Its seal fits
    // there but not after frame 2, so it is reported as damage, whereas a repeated frame number
    // with a fitting seal is reported as out of order.
    battlejournal::Sealer first;
    first.head(sampleHead());
    const std::string firstFrameAgain = first.frame(1);
    struct Case {
        const char* name;
        std::string tail;
        std::uint64_t lastFrame;
        const char* problem;
    };
    // Each tail follows a journal whose last frame is 2. Text without a closing newline is cut
    // short; a line whose seal or fields do not fit is damaged; a readable line in the wrong place
    // is out of order. The event of 9 characters cut to 12 keeps its whole record but loses part
    // of its seal. A frame line closes all frames up to its number, so 9000 may follow a command
    // of frame 3, while frame 3 may not follow an event of frame 4.
    const Case cases[] = {
        {"nothing more", "", 2, ""},
        {"frame line cut short", "3", 2, "its last record is cut short"},
        {"event cut short", sealed(seal, "3 d 0 1 1\n").substr(0, 12), 2, "its last record is cut short"},
        {"then a frame", frame3, 3, ""},
        {"then frames far on", sealed(seal, "3 h speed\n9000\n"), 9000, ""},
        {"frame without its seal", "3\n", 2, "a record is damaged"},
        {"seal changed", flippedSeal, 2, "a record is damaged"},
        {"frame changed under its seal", flippedFrame, 2, "a record is damaged"},
        {"a line lost", afterALostLine, 2, "a record is damaged"},
        {"an earlier line again", firstFrameAgain, 2, "a record is damaged"},
        {"unknown kind", sealed(seal, "3 z 0 1 1\n4\n"), 2, "a record is damaged"},
        {"bad number", sealed(seal, "3 d 0 1x 1\n3\n"), 2, "a record is damaged"},
        {"extra field", sealed(seal, "3 k back now\n3\n"), 2, "a record is damaged"},
        {"a command", sealed(seal, "3 h speed\n3\n"), 3, ""},
        {"unknown command", sealed(seal, "3 h jump\n3\n"), 2, "a record is damaged"},
        {"command with more", sealed(seal, "3 h pause twice\n3\n"), 2, "a record is damaged"},
        {"a stock", sealed(seal, "3 s 5 1,0,0,0,2 0,1\n3\n"), 3, ""},
        {"a stock without items", sealed(seal, "3 s 5 1,0,0,0,2 -\n3\n"), 3, ""},
        {"a stock of four props", sealed(seal, "3 s 5 1,0,0,2 0,1\n3\n"), 2, "a record is damaged"},
        {"a stock in debt", sealed(seal, "3 s -500 1,0,0,0,2 0,1\n3\n"), 2, "a record is damaged"},
        {"two stocks in a frame", sealed(seal, "3 s 5 1,0,0,0,2 -\n3 s 6 1,0,0,0,2 -\n3\n"), 2,
         "a record is out of order"},
        {"command of a finished frame", sealed(seal, "2 h pause\n3\n"), 2, "a record is out of order"},
        {"command without its frame", sealed(seal, "3 h dialog\n"), 2, "its last frame did not finish"},
        {"zeros of a lost block", std::string(16, '\0'), 2, "its last record is cut short"},
        {"frame twice", sealed(seal, "2\n"), 2, "a record is out of order"},
        {"event of a finished frame", sealed(seal, "1 d 0 1 1\n3\n"), 2, "a record is out of order"},
        {"frame before its events", sealed(seal, "4 d 0 1 1\n3\n"), 2, "a record is out of order"},
        {"up to the longest battle", sealed(seal, std::to_string(battlejournal::kMostFrames) + "\n"),
         battlejournal::kMostFrames, ""},
        {"past the longest battle", sealed(seal, past + "\n"), 2, "it goes on past the longest battle"},
        {"a frame without end", sealed(seal, "99999999999999999999999\n"), 2, "a record is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string problem;
        const std::string text = whole + c.tail;
        const auto journal = battlejournal::readJournal(text, problem);
        // Whatever the tail holds, a sound head is enough to get a journal.
        ASSERT_TRUE(journal) << problem;
        EXPECT_EQ(journal->lastFrame, c.lastFrame);
        EXPECT_EQ(journal->tailProblem, c.problem);
        // The tap in frame 2 was closed before the tail began, so no tail may cost it.
        EXPECT_EQ(journal->events.at(2).size(), 2u);
        // What is kept ends with the line that closed its last frame.
        EXPECT_EQ(text.substr(0, journal->wholeLength).back(), '\n');
        // The kept part never shrinks into `whole`; it grows only when the tail itself closes a
        // frame.
        EXPECT_GE(journal->wholeLength, whole.size());
    }
}

TEST(BattleJournalFileTest, KeepsEveryStockItsFinishedFramesHeld)
{
    battlejournal::Sealer seal;
    const BattleStock bought{1100, {4, 0, 1, 9, 2}, {0, 12, 3, 0, 1}};
    const BattleStock used{1100, {3, 0, 1, 9, 2}, {0, 12, 3, 0, 1}};
    // Differs from `used` in the third prop alone, so it would be seen if the stock of the
    // unclosed frame 42 were kept.
    const BattleStock unfinished{1100, {3, 0, 0, 9, 2}, {0, 12, 3, 0, 1}};
    const std::string text = lines({seal.head(sampleHead()), seal.stock(5, bought), seal.frame(5), seal.frame(30),
                                    seal.stock(41, used), seal.frame(41), seal.stock(42, unfinished)});
    std::string problem;
    const auto journal = battlejournal::readJournal(text, problem);
    ASSERT_TRUE(journal) << problem;
    EXPECT_EQ(journal->lastFrame, 41u);
    // The stock in the head comes first, then those of closed frames in their order. Frame 30
    // closes without a stock line and adds no entry.
    EXPECT_EQ(journal->stocksHeld(), (std::vector<BattleStock>{sampleHead().stock, bought, used}));
}

// A head whose items field reads `items`, with a checksum that fits it.
std::string withItems(const std::string& items)
{
    const std::string head = battlejournal::Sealer().head(sampleHead());
    // Items are the last field of the head, so everything after "items=" (6 characters) is
    // replaced, old checksum included, and headLine adds a new one. A refusal then comes from the
    // items themselves and not from the checksum.
    return battlejournal::Sealer().headLine(head.substr(0, head.find("items=") + 6) + items);
}

TEST(BattleJournalFileTest, ReadsBackEveryCollectionItemCountOrNone)
{
    BattleJournalHead none = sampleHead();
    // An empty list must come back empty, not as a single count of 0.
    none.stock.items.clear();
    for (const BattleJournalHead& head : {sampleHead(), none}) {
        std::string problem;
        const auto journal = battlejournal::readJournal(battlejournal::Sealer().head(head), problem);
        ASSERT_TRUE(journal) << problem;
        EXPECT_EQ(journal->head, head);
    }
}

TEST(BattleJournalFileTest, RefusesAJournalWhoseHeadIsDamaged)
{
    const std::string head = battlejournal::Sealer().head(sampleHead());
    std::string flipped = head;
    flipped[flipped.find("gold=") + 5] = '9';  // a digit changed: the checksum no longer fits
    std::string badCheck = head;
    // Again the character before the newline, here the last of the checksum; the choice between
    // '0' and '1' makes sure that it really changes.
    badCheck[head.size() - 2] = badCheck[head.size() - 2] == '0' ? '1' : '0';
    struct Case {
        const char* name;
        std::string text;
        const char* problem;
    };
    // The version is judged before the checksum: the old heads with a check of zeros, and the one
    // whose game field was edited without a new checksum, are reported as another version and not
    // as damage. A head without its newline is cut short, and a first line of some other form is
    // no journal.
    const Case cases[] = {
        {"empty", "", "it is empty"},
        {"head cut short", head.substr(0, head.size() / 2), "its head is cut short"},
        {"another file", "<?xml version=\"1.0\"?>\n", "it is no battle journal"},
        {"changed field", flipped + "1\n", "its head is damaged"},
        {"changed checksum", badCheck + "1\n", "its head is damaged"},
        {"version before the seals", "vantrobel-battle-journal 3 theme=1 level=1 check=00000000\n",
         "another version of the game wrote it"},
        {"another version of the game", std::string(head).replace(head.find("game=") + 5, 1, "7"),
         "another version of the game wrote it"},
        {"older version", "vantrobel-battle-journal 1 theme=1 level=1 check=00000000\n",
         "another version of the game wrote it"},
        {"items not numbers", withItems("1,x"), "its head is damaged"},
        {"items cut short", withItems("1,"), "its head is damaged"},
        {"items negative", withItems("-1"), "its head is damaged"},
        {"items past any count", withItems("1,99999999999"), "its head is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string problem;
        EXPECT_FALSE(battlejournal::readJournal(c.text, problem));
        EXPECT_EQ(problem, c.problem);
    }
}

}  // namespace
