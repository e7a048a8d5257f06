// The battle journal's file: a head naming the battle, then one line per input event the battle
// heard and one per frame it finished, so that it can be played again up to where it stopped.
#pragma once

#include "platform/input/InputQueue.h"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a battle starts from besides its level files and its input.
struct BattleJournalHead {
    int theme = 0;
    int level = 0;
    std::uint64_t randomState = 0;  // before the battle was built
    std::uint64_t enterState = 0;   // when it came on stage and its frames began
    int coins = 0;                  // the battle's coins when it came on stage
    int gold = 0;                   // the player's stored gold then
    std::array<int, 5> props{};     // freeze, tornado, bomb, attack speed, heal

    bool operator==(const BattleJournalHead&) const = default;
};

struct BattleJournalContents {
    BattleJournalHead head;
    // Input by battle frame (frame 1 is the first frame on stage); frames without input are absent.
    std::map<std::uint64_t, std::vector<platform::InputEvent>> events;
    std::uint64_t lastFrame = 0;  // the last frame the battle finished
    std::size_t wholeLength = 0;  // bytes of the head and of every finished frame
    std::string tailProblem;      // why reading stopped before the end, or ""
};

namespace battlejournal {

std::string formatHead(const BattleJournalHead& head);
std::string formatFrame(std::uint64_t frame);
std::string formatEvent(std::uint64_t frame, const platform::InputEvent& event);

// Everything up to the last finished frame. Empty, with `problem` set to one line, when even
// the head is missing or damaged.
std::optional<BattleJournalContents> readJournal(std::string_view text, std::string& problem);

}  // namespace battlejournal
