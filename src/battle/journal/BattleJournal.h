// The journal of the running battle: started when a battle comes on stage, it records every input
// the battle hears and every command it is given between frames, frame by frame, in the data
// directory, and goes when the battle ends. A journal left behind by a battle that did not end
// lets the game play that battle again to where it stopped.
#pragma once

#include "battle/journal/BattleJournalFile.h"
#include "platform/input/InputQueue.h"

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class BattleJournal : public platform::InputObserver {
public:
    static constexpr const char* kFileName = "battle.journal";
    // Posted, with the map, when a resumed battle is on stage where it stopped: the battle screen
    // pauses it behind its pause dialog.
    static constexpr const char* kBattleResumedNotification = "battle_resumed";

    static std::string path();

    // The battle screen calls these two. `battleStarted` when the battle is on stage, before its
    // first frame: `randomState` is the generator's state from before the battle was built; the
    // battle's coins, the stored gold and props and the generator's state now are read here.
    // `battleEnded` when it is won, lost or left, after its results are saved.
    // `opening` says how the attempt began, so that a replay begins it the same way.
    static void battleStarted(int theme, int level, std::uint64_t randomState, const BattleOpening& opening = {});
    static void battleEnded();
    // The battle leaves the stage without an end (the game shuts down, the start screen is built
    // again): its journal stays, to be resumed, but records nothing more.
    static void battleLeft();
    static bool isRecording();
    // Something the battle is given between two frames; recorded for the frame that comes next,
    // before it acts.
    static void commandGiven(BattleCommand command);
    // The frame the battle is in (1 in its first frame on stage); 0 while none records.
    static std::uint64_t battleFrame();

    // The journal of a battle that did not end, up to its last finished frame (why it stops short
    // is in its tailProblem); when even its head is damaged it is removed, with one line.
    static std::optional<BattleJournalContents> findLeftBattle();
    static void discardLeftBattle();

    // The offer's answer, taken up by the game between two frames.
    static void askToResume() { instance().resumeAsked_ = true; }
    static bool takeResumeRequest();

    // The next battleStarted continues `contents` in its file instead of starting a new one: the
    // frames up to its last one are being played again and are not recorded twice.
    static void prepareReplay(const BattleJournalContents& contents);
    // Whether the battle last started took up the prepared replay (its level and stock still fit).
    static bool continuesReplay();
    // Gold, props and collection items back as they were when the journal's battle began, so that
    // playing it again pays nothing twice.
    static void restoreSavedStock(const BattleJournalHead& head);

    // Every record goes through this; the default appends it and flushes. Tests of a torn write
    // replace it (the desktop host does for its test switch).
    using RecordWriter = std::function<bool(std::FILE* file, std::string_view record)>;
    static void setRecordWriter(RecordWriter writer);

    ~BattleJournal() override;
    void inputFrameBegan() override;
    void inputDelivered(const platform::InputEvent& event) override;

private:
    static BattleJournal& instance();
    void append(const std::string& record);
    void close();
    bool heard();  // whether this frame's input is to be recorded
    void closeFramesThrough(std::uint64_t frame);

    std::FILE* file_ = nullptr;
    std::uint64_t baseFrame_ = 0;      // the director's frame when the battle came on stage
    std::uint64_t replayThrough_ = 0;  // frames up to this one are in the file already
    std::uint64_t closedThrough_ = 0;  // the last frame whose closing line is in the file
    std::optional<BattleJournalContents> replay_;
    bool replayContinued_ = false;
    bool resumeAsked_ = false;
    RecordWriter writer_;
};
