// Starting, appending to and removing the battle journal, and finding the one a battle left.
#include "battle/journal/BattleJournal.h"

#include "battle/TivTMXTiledMap.h"
#include "data/GameGlobal.h"
#include "data/PropInventory.h"
#include "framework/TivUserDefaultManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/trace/Trace.h"

#include <filesystem>
#include <system_error>

namespace {

// A short write and a failed flush both count as failure. The flush hands each record to the
// system, so it outlives a crash of the game.
bool appendAndFlush(std::FILE* file, std::string_view record)
{
    return std::fwrite(record.data(), 1, record.size(), file) == record.size() && std::fflush(file) == 0;
}

BattleJournalHead stockNow(int theme, int level, std::uint64_t randomState, const BattleOpening& opening)
{
    BattleJournalHead head;
    head.opening = opening;
    head.theme = theme;
    head.level = level;
    head.randomState = randomState;
    head.enterState = platform::randomState();
    head.coins = TivTMXTiledMap::_currentCoinNum;
    head.gold = korvanel::TivUserDefaultManager::sharedTivUserDefaultManager()->getCurrentGold(false);
    PropInventory* props = PropInventory::sharedPropInventory();
    // This order is part of the file: restoreSavedStock reads the same five places by index.
    head.props = {props->getFreezeNumber(), props->getTornadoNumber(), props->getBombNumber(),
                  props->getAttackSpeedNumber(), props->getBloodNumber()};
    const GameGlobal& global = GameGlobal::sharedGlobal();
    for (int item = 0; item < global.getCollectItemCount(); ++item)
        head.items.push_back(global.getCollectItemNums(item));
    return head;
}

}  // namespace

BattleJournal& BattleJournal::instance()
{
    static BattleJournal journal;
    return journal;
}

BattleJournal::~BattleJournal()
{
    if (file_) std::fclose(file_);
}

std::string BattleJournal::path() { return platform::FileUtils::getInstance().getWritablePath() + kFileName; }

void BattleJournal::setRecordWriter(RecordWriter writer) { instance().writer_ = std::move(writer); }

void BattleJournal::battleStarted(int theme, int level, std::uint64_t randomState, const BattleOpening& opening)
{
    BattleJournal& journal = instance();
    // An earlier battle may still be recording; its file has to be closed before the same path is
    // cut or opened again.
    journal.close();
    BattleJournalHead head = stockNow(theme, level, randomState, opening);
    std::optional<BattleJournalContents> replay = std::move(journal.replay_);
    // A moved-from optional still holds a value, so without the reset the next battle would take
    // up a replay again.
    journal.replay_.reset();
    if (replay) {
        BattleJournalHead expected = replay->head;
        // The enter state may differ, since the stored one is put back below; every other field
        // has to match.
        expected.enterState = head.enterState;
        if (!(expected == head)) {
            platform::logWarning("the battle journal " + path() +
                                 " does not fit this battle any more (its level or stock changed); it starts afresh");
            replay.reset();
        }
    }
    journal.replayContinued_ = replay.has_value();
    std::error_code error;
    if (replay) {
        // What a torn last write left goes before anything is appended.
        std::filesystem::resize_file(path(), replay->wholeLength, error);
        // When the cut fails no file is opened: records appended behind a torn one would lie past
        // the point where the reader stops.
        journal.file_ = error ? nullptr : std::fopen(path().c_str(), "ab");
        journal.replayThrough_ = replay->lastFrame;
        // The frames start where they started before, whatever drew numbers while it was built.
        platform::setRandomState(replay->head.enterState);
    } else {
        // Opening with "wb" empties what an earlier battle left at this path.
        journal.file_ = std::fopen(path().c_str(), "wb");
        journal.replayThrough_ = 0;
        if (journal.file_) journal.append(battlejournal::formatHead(head));
    }
    // The kept file already closes these frames, so their closing lines are not written twice.
    journal.closedThrough_ = journal.replayThrough_;
    if (!journal.file_) {
        platform::logWarning("cannot write the battle journal " + path() + "; this battle cannot be resumed");
        return;
    }
    platform::Director* director = platform::Director::getInstance();
    // With a base of 500, the director's frame 501 is battle frame 1.
    journal.baseFrame_ = director->getFrameCount();
    director->getInputQueue().setObserver(&journal);
    // Its frame is the one battle frames count from.
    platform::Trace::write(platform::TraceEvent("battle_journal")
                               .add("theme", theme)
                               .add("level", level)
                               .add("state", replay ? "continued" : "started"));
}

void BattleJournal::battleEnded()
{
    BattleJournal& journal = instance();
    // Read before close() clears file_, or the removal below would be skipped.
    const bool recorded = journal.file_ != nullptr;
    journal.close();
    journal.replay_.reset();
    journal.replayThrough_ = 0;
    journal.replayContinued_ = false;
    if (!recorded) return;
    std::error_code ignored;
    std::filesystem::remove(path(), ignored);
    platform::Trace::write(platform::TraceEvent("battle_journal_removed"));
}

void BattleJournal::battleLeft()
{
    BattleJournal& journal = instance();
    journal.close();
    journal.replay_.reset();
    journal.replayThrough_ = 0;
    journal.replayContinued_ = false;
}

bool BattleJournal::isRecording() { return instance().file_ != nullptr; }

void BattleJournal::commandGiven(BattleCommand command)
{
    BattleJournal& journal = instance();
    if (!journal.file_) return;
    // Between two frames: the one before has run to its end, the command belongs to the next.
    const std::uint64_t finished = battleFrame();
    // A replay through frame 120 has the commands before frame 120 on file: with 119 frames
    // finished the command is dropped, with 120 finished it is recorded for 121.
    if (finished + 1 <= journal.replayThrough_) return;
    // The finished frame's line goes first, because the reader refuses a closing line for a frame
    // lower than a record still waiting.
    journal.closeFramesThrough(finished);
    journal.append(battlejournal::formatCommand(finished + 1, command));
}

bool BattleJournal::continuesReplay() { return instance().replayContinued_; }

std::uint64_t BattleJournal::battleFrame()
{
    const BattleJournal& journal = instance();
    if (!journal.file_) return 0;
    return platform::Director::getInstance()->getFrameCount() - journal.baseFrame_;
}

// Writes no closing line, so records of a frame still open are dropped when the journal is read.
// The director may be gone already, and an observer other than this one is left in place.
void BattleJournal::close()
{
    if (platform::Director* director = platform::Director::getInstanceIfAlive())
        if (director->getInputQueue().getObserver() == this) director->getInputQueue().setObserver(nullptr);
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

// The first failed write ends the recording: with file_ null, battleFrame gives 0 and later
// records are dropped, so the file gets no gap in the middle. The observer stays set until
// close(), but its calls then write nothing.
void BattleJournal::append(const std::string& record)
{
    if (!file_) return;
    const bool written = writer_ ? writer_(file_, record) : appendAndFlush(file_, record);
    if (written) return;
    platform::logWarning("cannot write the battle journal " + path() + "; this battle cannot be resumed further");
    std::fclose(file_);
    file_ = nullptr;
}

bool BattleJournal::heard() { return file_ && battleFrame() > replayThrough_; }

// A command between two frames and the start of the next frame both call this for the same frame;
// closedThrough_ lets one line through.
void BattleJournal::closeFramesThrough(std::uint64_t frame)
{
    if (!file_ || frame <= closedThrough_) return;
    closedThrough_ = frame;
    append(battlejournal::formatFrame(frame));
}

void BattleJournal::inputFrameBegan()
{
    // The frame before this one has run to its end.
    if (battleFrame() > 0) closeFramesThrough(battleFrame() - 1);
}

void BattleJournal::inputDelivered(const platform::InputEvent& event)
{
    // Written before the battle acts on it: whatever the event sets off, it is on file first.
    if (heard()) append(battlejournal::formatEvent(battleFrame(), event));
}

std::optional<BattleJournalContents> BattleJournal::findLeftBattle()
{
    platform::FileUtils& files = platform::FileUtils::getInstance();
    std::error_code ignored;
    if (!std::filesystem::exists(path(), ignored)) return std::nullopt;
    std::optional<std::string> text = files.getStringFromFile(path());
    std::string problem = "it cannot be read";
    std::optional<BattleJournalContents> contents;
    if (text) contents = battlejournal::readJournal(*text, problem);
    // Damage after a good head does not lead here: readJournal then returns the finished frames
    // before it, and the file stays for the replay to continue.
    if (!contents) {
        platform::logWarning("the battle journal " + path() + " is discarded: " + problem);
        std::filesystem::remove(path(), ignored);
        return std::nullopt;
    }
    return contents;
}

void BattleJournal::discardLeftBattle()
{
    std::error_code ignored;
    if (std::filesystem::remove(path(), ignored))
        platform::Trace::write(platform::TraceEvent("battle_journal_removed"));
}

bool BattleJournal::takeResumeRequest()
{
    BattleJournal& journal = instance();
    // Reading and clearing go together, so one request is reported once.
    const bool asked = journal.resumeAsked_;
    journal.resumeAsked_ = false;
    return asked;
}

void BattleJournal::prepareReplay(const BattleJournalContents& contents) { instance().replay_ = contents; }

// Has to run before battleStarted, which compares gold, props and items with the prepared head and
// drops the replay when one differs. The battle's own coins are not set here.
void BattleJournal::restoreSavedStock(const BattleJournalHead& head)
{
    korvanel::TivUserDefaultManager::sharedTivUserDefaultManager()->setCurrentGold(head.gold);
    PropInventory* props = PropInventory::sharedPropInventory();
    props->saveFreezeNumber(head.props[0]);
    props->saveToradoNumber(head.props[1]);
    props->saveBombNumber(head.props[2]);
    props->saveAttackSpeedNumber(head.props[3]);
    props->saveBloodNumber(head.props[4]);
    // Items won or sold in the battle were stored at once; its replay wins or sells them again.
    GameGlobal& global = GameGlobal::sharedGlobal();
    // With a different item count the stored list cannot be matched up by index. The items stay as
    // they are, and battleStarted then finds lists of unequal length and starts afresh.
    if (head.items.size() != static_cast<std::size_t>(global.getCollectItemCount())) return;
    for (int item = 0; item < global.getCollectItemCount(); ++item)
        global.setCollectItemNums(item, head.items[static_cast<std::size_t>(item)]);
    global.saveCollectItemNums(true);
}
