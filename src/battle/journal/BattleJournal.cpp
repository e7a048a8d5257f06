// Starting, appending to and removing the battle journal, and finding the one a battle left.
#include "battle/journal/BattleJournal.h"

#include "battle/TivTMXTiledMap.h"
#include "data/GameGlobal.h"
#include "data/PropInventory.h"
#include "framework/TivUserDefaultManager.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/files/DurableWrites.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/trace/Trace.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

namespace {

bool writeRecord(std::FILE* file, std::string_view record)
{
    return std::fwrite(record.data(), 1, record.size(), file) == record.size();
}

std::array<int, 5> propsNow()
{
    PropInventory* props = PropInventory::sharedPropInventory();
    return {props->getFreezeNumber(), props->getTornadoNumber(), props->getBombNumber(), props->getAttackSpeedNumber(),
            props->getBloodNumber()};
}

// The props are read from the store only where `props` is not given.
BattleStock stockNow(const std::array<int, 5>* props = nullptr)
{
    BattleStock stock;
    stock.gold = korvanel::TivUserDefaultManager::sharedTivUserDefaultManager()->getCurrentGold(false);
    stock.props = props ? *props : propsNow();
    const GameGlobal& global = GameGlobal::sharedGlobal();
    for (int item = 0; item < global.getCollectItemCount(); ++item)
        stock.items.push_back(global.getCollectItemNums(item));
    return stock;
}

BattleJournalHead headNow(int theme, int level, std::uint64_t randomState, const BattleOpening& opening)
{
    BattleJournalHead head;
    head.opening = opening;
    head.theme = theme;
    head.level = level;
    head.randomState = randomState;
    head.enterState = platform::randomState();
    head.coins = TivTMXTiledMap::_currentCoinNum;
    head.stock = stockNow();
    return head;
}

// Why a readable journal is not to be played again here, or "".
std::string unfitness(const BattleJournalContents& contents)
{
    const BattleJournalHead& head = contents.head;
    if (!GameGlobal::sharedGlobal().isMapOpen(head.theme, head.level))
        return "its map " + std::to_string(head.theme) + "-" + std::to_string(head.level) + " is not open";
    const std::vector<BattleStock> held = contents.stocksHeld();
    if (std::find(held.begin(), held.end(), stockNow()) == held.end())
        return "the stored gold, props or collection items are none its battle held";
    return "";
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

void BattleJournal::battleStarted(int theme, int level, std::uint64_t randomState, const BattleOpening& opening,
                                  bool midFrame)
{
    BattleJournal& journal = instance();
    journal.close();
    BattleJournalHead head = headNow(theme, level, randomState, opening);
    std::optional<BattleJournalContents> replay = std::move(journal.replay_);
    journal.replay_.reset();
    if (replay) {
        BattleJournalHead expected = replay->head;
        expected.enterState = head.enterState;
        if (!(expected == head)) {
            platform::logWarning("the battle journal " + path() +
                                 " does not fit this battle any more (its level or stock changed); it starts afresh");
            replay.reset();
        }
    }
    journal.replayContinued_ = replay.has_value();
    journal.ownsFile_ = true;
    journal.openRecords_ = false;
    std::error_code error;
    if (replay) {
        // What a torn last write left goes before anything is appended.
        std::filesystem::resize_file(path(), replay->wholeLength, error);
        journal.file_ = error ? nullptr : std::fopen(path().c_str(), "ab");
        journal.replayThrough_ = replay->lastFrame;
        journal.sealer_.continueAfter(replay->lastSeal);
        journal.lastStock_ = replay->stocksHeld().back();
        // The frames start where they started before, whatever drew numbers while it was built.
        platform::setRandomState(replay->head.enterState);
    } else {
        journal.file_ = std::fopen(path().c_str(), "wb");
        journal.replayThrough_ = 0;
        journal.sealer_ = {};
        journal.lastStock_ = head.stock;
        if (journal.file_) journal.append(journal.sealer_.head(head));
        journal.flush();
    }
    journal.closedThrough_ = journal.replayThrough_;
    if (!journal.file_) {
        platform::logWarning("cannot write the battle journal " + path() + "; this battle cannot be resumed");
        return;
    }
    platform::Director* director = platform::Director::getInstance();
    journal.baseFrame_ = director->getFrameCount() - (midFrame && !replay ? 1 : 0);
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
    const bool owned = journal.ownsFile_;
    journal.battleLeft();
    if (!owned) return;
    std::error_code ignored;
    std::filesystem::remove(path(), ignored);
    platform::Trace::write(platform::TraceEvent("battle_journal_removed"));
}

void BattleJournal::battleLeft()
{
    BattleJournal& journal = instance();
    // What the battle did since the last line on disk is kept for its resume.
    if (journal.file_ && journal.battleFrame() > 0) journal.finishFramesThrough(journal.battleFrame(), true);
    journal.close();
    journal.ownsFile_ = false;
    journal.replay_.reset();
    journal.replayThrough_ = 0;
    journal.replayContinued_ = false;
}

void BattleJournal::gameBackgrounded()
{
    BattleJournal& journal = instance();
    if (journal.file_) journal.finishFramesThrough(journal.battleFrame(), true);
}

bool BattleJournal::isRecording() { return instance().ownsFile_; }

void BattleJournal::commandGiven(BattleCommand command)
{
    BattleJournal& journal = instance();
    if (!journal.file_) return;
    // Between two frames: the one before has run to its end, the command belongs to the next.
    const std::uint64_t finished = battleFrame();
    if (finished + 1 <= journal.replayThrough_) return;
    journal.finishFramesThrough(finished, true);
    journal.append(journal.sealer_.command(finished + 1, command));
    journal.openRecords_ = true;
    journal.flush();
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

void BattleJournal::append(const std::string& record)
{
    if (!file_) return;
    if (writer_ ? writer_(file_, record) : writeRecord(file_, record)) return;
    platform::logWarning("cannot write the battle journal " + path() + "; this battle cannot be resumed further");
    close();
}

void BattleJournal::flush()
{
    if (!file_) return;
    if (std::fflush(file_) == 0) {
        // A host whose files live in memory copies the flushed journal out from here.
        platform::notifyDurableWrite(platform::DurableWrite::JournalFlushed);
        return;
    }
    platform::logWarning("cannot write the battle journal " + path() + "; this battle cannot be resumed further");
    close();
}

bool BattleJournal::heard()
{
    return file_ && battleFrame() > replayThrough_ && battleFrame() <= battlejournal::kMostFrames;
}

void BattleJournal::finishFramesThrough(std::uint64_t frame, bool now)
{
    if (!file_ || frame <= closedThrough_ || closedThrough_ >= battlejournal::kMostFrames) return;
    if (frame > battlejournal::kMostFrames) {
        // The battle has run for longer than any resume would play again; its journal stays at
        // its longest, and still goes when the battle ends.
        platform::logWarning("the battle has run for " + std::to_string(battlejournal::kMostFrames) +
                             " frames; a resume brings it back to that frame");
        frame = battlejournal::kMostFrames;
        now = true;
    }
    // The stock the frames leave is on file before the line that says they ran to their end. Props
    // are bought and used only by input, and read from the store only where a line is due; gold
    // and collection items are looked at in every frame (an item falls to a turret mid-battle).
    const bool due = openRecords_ || now || frame >= closedThrough_ + kFlushEvery;
    const BattleStock stock = stockNow(due ? nullptr : &lastStock_.props);
    if (!(stock == lastStock_)) {
        append(sealer_.stock(frame, stock));
        lastStock_ = stock;
        openRecords_ = true;
    }
    if (!due && !openRecords_) return;
    append(sealer_.frame(frame));
    closedThrough_ = frame;
    openRecords_ = false;
    flush();
}

void BattleJournal::inputFrameBegan()
{
    // The frame before this one has run to its end.
    if (battleFrame() > 0) finishFramesThrough(battleFrame() - 1, false);
}

void BattleJournal::inputDelivered(const platform::InputEvent& event)
{
    // On disk before the battle acts on it: whatever the event sets off, it is on file first.
    if (!heard()) return;
    append(sealer_.event(battleFrame(), event));
    openRecords_ = true;
    flush();
}

void BattleJournal::inputFrameDelivered()
{
    // A frame with input or a command is closed the moment its input is all on file, with what
    // the input bought or used: a kill between two frames loses none of it.
    if (openRecords_) finishFramesThrough(battleFrame(), true);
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
    if (contents) problem = unfitness(*contents);
    if (!contents || !problem.empty()) {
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

void BattleJournal::restoreSavedStock(const BattleJournalHead& head)
{
    const BattleStock& stock = head.stock;
    korvanel::TivUserDefaultManager::sharedTivUserDefaultManager()->setCurrentGold(stock.gold);
    PropInventory* props = PropInventory::sharedPropInventory();
    props->saveFreezeNumber(stock.props[0]);
    props->saveToradoNumber(stock.props[1]);
    props->saveBombNumber(stock.props[2]);
    props->saveAttackSpeedNumber(stock.props[3]);
    props->saveBloodNumber(stock.props[4]);
    // Items won or sold in the battle were stored at once; its replay wins or sells them again.
    GameGlobal& global = GameGlobal::sharedGlobal();
    if (stock.items.size() != static_cast<std::size_t>(global.getCollectItemCount())) return;
    for (int item = 0; item < global.getCollectItemCount(); ++item)
        global.setCollectItemNums(item, stock.items[static_cast<std::size_t>(item)]);
    global.saveCollectItemNums(true);
}
