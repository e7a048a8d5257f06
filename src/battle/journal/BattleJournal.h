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
    // `opening` says how the attempt began, so that a replay begins it the same way. An attempt
    // begun `midFrame` (a restart, a replay or the next map, by a tap) counts the rest of that
    // frame as its first: it runs there as a whole first frame runs in the replay.
    static void battleStarted(int theme, int level, std::uint64_t randomState, const BattleOpening& opening = {},
                              bool midFrame = false);
    static void battleEnded();
    // The battle leaves the stage without an end (the game shuts down, the start screen is built
    // again): its journal stays, to be resumed, but records nothing more.
    static void battleLeft();
    // Whether the battle on stage keeps a journal (even one a failed write stopped).
    static bool isRecording();
    // Something the battle is given between two frames; recorded for the frame that comes next,
    // before it acts.
    static void commandGiven(BattleCommand command);
    // The frame the battle is in (1 in its first frame on stage); 0 while none records.
    static std::uint64_t battleFrame();

    // The game goes to the background: what is recorded so far goes to disk now.
    static void gameBackgrounded();

    // The journal of a battle that did not end, up to its last finished frame (why it stops short
    // is in its tailProblem). It is removed, with one line and nothing else changed, when even its
    // head is damaged or another version's, when its map is not open, or when the stored stock is
    // none its battle held (the saves moved on without it, or the journal is not theirs).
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
    // playing it again pays nothing twice. Only for a journal findLeftBattle kept.
    static void restoreSavedStock(const BattleJournalHead& head);

    // Every record goes through this; the default appends it, and the journal flushes the file
    // itself at every input, command and stock change, at the background, and otherwise every
    // kFlushEvery frames. Tests of a torn write replace it (the desktop host does for its test
    // switch).
    using RecordWriter = std::function<bool(std::FILE* file, std::string_view record)>;
    static void setRecordWriter(RecordWriter writer);
    // A kill loses at most this many frames without input (half a second), never an input.
    static constexpr std::uint64_t kFlushEvery = 30;

    ~BattleJournal() override;
    void inputFrameBegan() override;
    void inputDelivered(const platform::InputEvent& event) override;
    void inputFrameDelivered() override;

private:
    static BattleJournal& instance();
    void append(const std::string& record);
    void flush();
    void close();
    bool heard();  // whether this frame's input is to be recorded
    // The frames up to `frame` ran to their end: the stock they left is recorded if it changed,
    // and the line that closes them goes to disk when something happened in them, when `now`, or
    // when the last one on disk is kFlushEvery frames back.
    void finishFramesThrough(std::uint64_t frame, bool now);

    std::FILE* file_ = nullptr;
    std::uint64_t baseFrame_ = 0;      // the director's frame when the battle came on stage
    std::uint64_t replayThrough_ = 0;  // frames up to this one are in the file already
    std::uint64_t closedThrough_ = 0;  // the last frame whose closing line is in the file
    bool openRecords_ = false;         // records after that line
    battlejournal::Sealer sealer_;
    BattleStock lastStock_;  // the stock as the file last says
    std::optional<BattleJournalContents> replay_;
    bool replayContinued_ = false;
    bool ownsFile_ = false;  // the file is the journal of the battle on stage, to go when it ends
    bool resumeAsked_ = false;
    RecordWriter writer_;
};
