// Input scripts: scripted touches and keys, one event a line, for tests and replays.
//
//   # comment
//   120 tap 448 256
//   130 down 100 100
//   131 move 120 100
//   132 up 140 100
//   200 key back
//   210 key space      (the desktop's pause key; "key d" its speed key)
//   300 background     (the game goes to the background, as when the window loses the focus)
//   400 foreground     (and comes back; headless runs count their frames on meanwhile)
#pragma once

#include "platform/base/Geometry.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class InputQueue;
}

namespace host {

class DesktopKeys;

struct ScriptEvent {
    enum class Kind { TAP, DOWN, MOVE, UP, KEY_BACK, KEY_MENU, KEY_SPACE, KEY_D, BACKGROUND, FOREGROUND };
    long long frame = 0;
    Kind kind = Kind::TAP;
    platform::Vec2 location;
};

struct InputScript {
    std::vector<ScriptEvent> events;  // in frame order; lines of one frame keep their order

    // Queues the events of `frame`, to be delivered at the start of that frame.
    void queueFrame(long long frame, platform::InputQueue& queue) const;
    // Presses the desktop keys of `frame`.
    void queueDesktopKeys(long long frame, DesktopKeys& keys) const;
    // Calls `change` (true: to the background) for each focus change of `frame`, in order.
    void changeFocus(long long frame, const std::function<void(bool toBackground)>& change) const;
    bool changesFocus() const;
};

// Parses the script text; on a fault returns nothing and sets `error` to "FILE:LINE: what is wrong".
std::optional<InputScript> parseInputScript(const std::string& text, const std::string& fileName, std::string& error);

}  // namespace host
