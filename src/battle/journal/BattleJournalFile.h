// The battle journal's file: a head naming the battle, then one line per input event the battle
// heard, one per command it was given between two frames, and one per frame it finished, so that
// it can be played again up to where it stopped.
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

// What a battle starts from besides its level files and its input.
struct BattleJournalHead {
    int theme = 0;
    int level = 0;
    std::uint64_t randomState = 0;  // before the battle was built
    std::uint64_t enterState = 0;   // when it came on stage and its frames began
    int coins = 0;                  // the battle's coins when it came on stage
    int gold = 0;                   // the player's stored gold then
    std::array<int, 5> props{};     // freeze, tornado, bomb, attack speed, heal
    std::vector<int> items;         // the stored count of every collection item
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
    std::uint64_t lastFrame = 0;  // the last frame the battle finished
    std::size_t wholeLength = 0;  // bytes of the head and of every finished frame
    std::string tailProblem;      // why reading stopped before the end, or ""
};

namespace battlejournal {

std::string formatHead(const BattleJournalHead& head);
std::string formatFrame(std::uint64_t frame);
std::string formatEvent(std::uint64_t frame, const platform::InputEvent& event);
std::string formatCommand(std::uint64_t frame, BattleCommand command);

// Everything up to the last finished frame. Empty, with `problem` set to one line, when even
// the head is missing or damaged.
std::optional<BattleJournalContents> readJournal(std::string_view text, std::string& problem);

}  // namespace battlejournal
