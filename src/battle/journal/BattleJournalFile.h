// The battle journal's file: a head naming the battle, then one line per input event the battle
// heard, one per command it was given between two frames, one whenever the player's stock
// changed, and lines that say the frames up to theirs ran to their end, so that the battle can be
// played again up to where it stopped.
#pragma once

#include "platform/input/InputQueue.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How an attempt at a battle began on its screen. The first attempt on a new screen opens as the
// stored progress says (a new turret's card, the tutorial or the countdown); a restart or the next
// map opens with the countdown and keeps what the screen learnt in the attempts before it.
struct BattleOpening {
    bool restart = false;
    int screenMarks = 0;  // the battle screen's own marks (the tutorial's steps, the bars' place)

    bool operator==(const BattleOpening&) const = default;
};

// What the player owns outside the battle and the battle can change: bought and used props, the
// gold they cost, collection items won mid-battle.
struct BattleStock {
    int gold = 0;
    std::array<int, 5> props{};  // freeze, tornado, bomb, attack speed, heal
    std::vector<int> items;      // the stored count of every collection item

    bool operator==(const BattleStock&) const = default;
};

// What a battle starts from besides its level files and its input.
struct BattleJournalHead {
    int theme = 0;
    int level = 0;
    std::uint64_t randomState = 0;  // before the battle was built
    std::uint64_t enterState = 0;   // when it came on stage and its frames began
    int coins = 0;                  // the battle's coins when it came on stage
    BattleStock stock;              // the player's stock then
    BattleOpening opening;

    bool operator==(const BattleJournalHead&) const = default;
};

// What reaches the battle between two frames rather than through the input queue; it acts before
// the input of the frame that follows.
enum class BattleCommand {
    PAUSE_KEY,            // the desktop's pause key, as the top bar's pause button
    SPEED_KEY,            // the desktop's speed key, as the top bar's speed button
    PAUSED_BEHIND_DIALOG  // the game paused the battle behind its pause dialog on its own
};

struct BattleJournalContents {
    BattleJournalHead head;
    // Input by battle frame (frame 1 is the first frame on stage); frames without input are absent.
    std::map<std::uint64_t, std::vector<platform::InputEvent>> events;
    // Commands by the battle frame they come before.
    std::map<std::uint64_t, std::vector<BattleCommand>> commands;
    // The stock as it stood at the end of each frame that changed it.
    std::map<std::uint64_t, BattleStock> stockChanges;
    std::uint64_t lastFrame = 0;  // the last frame the battle finished
    std::size_t wholeLength = 0;  // bytes of the head and of every finished frame
    std::uint32_t lastSeal = 0;   // the seal of the record that ends at wholeLength
    std::string tailProblem;      // why reading stopped before the end, or ""

    // Every stock the player held at the end of a finished frame, the head's first.
    std::vector<BattleStock> stocksHeld() const;
};

namespace battlejournal {

// No battle lasts longer: 30 minutes at 60 frames a second. Frames past it are neither recorded
// nor played again.
constexpr std::uint64_t kMostFrames = 108000;

// Each line ends with a seal: a checksum of the line chained to the seal of the line before it,
// the head's first, so that a changed, lost or repeated line is found.
class Sealer {
public:
    std::string head(const BattleJournalHead& head);
    std::string frame(std::uint64_t frame);  // frames up to this one ran to their end
    std::string event(std::uint64_t frame, const platform::InputEvent& event);
    std::string command(std::uint64_t frame, BattleCommand command);
    std::string stock(std::uint64_t frame, const BattleStock& stock);

    // Any text as a sealed line, or as a head with its check (damaged records and heads in tests).
    std::string line(const std::string& body);
    std::string headLine(const std::string& body);

    // Continues a journal whose last whole record has this seal.
    void continueAfter(std::uint32_t seal) { seal_ = seal; }

private:
    std::uint32_t seal_ = 0;
};

// Everything up to the last finished frame. Empty, with `problem` set to one line, when even
// the head is missing, damaged or another version's.
std::optional<BattleJournalContents> readJournal(std::string_view text, std::string& problem);

// The whole journal of `contents` again, with fresh seals (the frames it closes are those with
// records and its last one).
std::string writeJournal(const BattleJournalContents& contents);

}  // namespace battlejournal
