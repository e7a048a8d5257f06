// Parsing and playing input scripts.
#include "app/desktop/InputScript.h"

#include "app/desktop/DesktopKeys.h"

#include "platform/input/InputQueue.h"

#include <algorithm>
#include <sstream>

namespace host {

// Turns script text into a list of events sorted by frame, then plays that list back one frame at
// a time. Parsing stops at the first fault, so the caller gets a whole script or nothing. Each
// playing method finds its frame by binary search and takes only its own kinds of event: touches
// and the back and menu keys go to the input queue, space and d to the desktop keys, focus changes
// to a callback. They keep no position between calls, so asking for a frame twice plays it twice.
std::optional<InputScript> parseInputScript(const std::string& text, const std::string& fileName, std::string& error)
{
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    int lineNumber = 0;
    // Captures lineNumber by reference, so the message carries the line being parsed at that
    // moment.
    auto fault = [&](const std::string& what) {
        error = fileName + ":" + std::to_string(lineNumber) + ": " + what;
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++lineNumber;
        auto hash = line.find('#');
        // Cut before the words are split, or "120 tap 4 5 # note" would fail the check for extra
        // words.
        if (hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string frameText, verb;
        if (!(words >> frameText)) continue;  // blank line
        ScriptEvent event;
        try {
            std::size_t used = 0;
            event.frame = std::stoll(frameText, &used);
            // stoll stops at the first character it cannot use: "12x" gives 12 with used at 2
            // against a size of 3, and is refused.
            if (used != frameText.size() || event.frame < 1) return fault("the frame must be a whole number from 1");
        } catch (...) {
            // stoll throws for text with no leading number and for one too large for long long;
            // both end here.
            return fault("the line must start with a frame number, not '" + frameText + "'");
        }
        if (!(words >> verb)) return fault("an event is missing after the frame number");
        if (verb == "key") {
            std::string key;
            // With no word after "key" the string stays empty and falls through to the error
            // below.
            words >> key;
            if (key == "back")
                event.kind = ScriptEvent::Kind::KEY_BACK;
            else if (key == "menu")
                event.kind = ScriptEvent::Kind::KEY_MENU;
            else if (key == "space")
                event.kind = ScriptEvent::Kind::KEY_SPACE;
            else if (key == "d")
                event.kind = ScriptEvent::Kind::KEY_D;
            else
                return fault("key must be 'back', 'menu', 'space' or 'd', not '" + key + "'");
        } else if (verb == "background" || verb == "foreground") {
            event.kind = verb == "background" ? ScriptEvent::Kind::BACKGROUND : ScriptEvent::Kind::FOREGROUND;
        } else {
            if (verb == "tap")
                event.kind = ScriptEvent::Kind::TAP;
            else if (verb == "down")
                event.kind = ScriptEvent::Kind::DOWN;
            else if (verb == "move")
                event.kind = ScriptEvent::Kind::MOVE;
            else if (verb == "up")
                event.kind = ScriptEvent::Kind::UP;
            else
                return fault("unknown event '" + verb + "' (tap, down, move, up, key, background or foreground)");
            float x = 0, y = 0;
            if (!(words >> x >> y)) return fault(verb + " needs two coordinates X Y");
            event.location = {x, y};
        }
        std::string extra;
        if (words >> extra) return fault("unexpected '" + extra + "' at the end of the line");
        script.events.push_back(event);
    }
    // Lines may come in any order, but the lookups below need them sorted. The sort is stable so
    // that a down and an up written for the same frame are not swapped.
    std::stable_sort(script.events.begin(), script.events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return script;
}

void InputScript::queueFrame(long long frame, platform::InputQueue& queue) const
{
    // With events at 120, 130, 130 and 200, frame 130 starts at the second and the loop ends at
    // 200. Frame 125 lands on the same event, but the loop stops at once.
    auto first = std::lower_bound(events.begin(), events.end(), frame,
                                  [](const ScriptEvent& e, long long f) { return e.frame < f; });
    for (auto it = first; it != events.end() && it->frame == frame; ++it) {
        switch (it->kind) {
        case ScriptEvent::Kind::TAP: queue.tap(it->location); break;
        case ScriptEvent::Kind::DOWN: queue.touchDown(it->location); break;
        case ScriptEvent::Kind::MOVE: queue.touchMove(it->location); break;
        case ScriptEvent::Kind::UP: queue.touchUp(it->location); break;
        case ScriptEvent::Kind::KEY_BACK: queue.key(platform::Key::BACK); break;
        case ScriptEvent::Kind::KEY_MENU: queue.key(platform::Key::MENU); break;
        case ScriptEvent::Kind::KEY_SPACE:
        case ScriptEvent::Kind::KEY_D:
        case ScriptEvent::Kind::BACKGROUND:
        case ScriptEvent::Kind::FOREGROUND: break;  // for the host, below
        }
    }
}

void InputScript::queueDesktopKeys(long long frame, DesktopKeys& keys) const
{
    auto first = std::lower_bound(events.begin(), events.end(), frame,
                                  [](const ScriptEvent& e, long long f) { return e.frame < f; });
    for (auto it = first; it != events.end() && it->frame == frame; ++it) {
        // This only presses the key; the host's frame loop calls deliver() afterwards.
        if (it->kind == ScriptEvent::Kind::KEY_SPACE) keys.press(DesktopKey::PAUSE);
        if (it->kind == ScriptEvent::Kind::KEY_D) keys.press(DesktopKey::SPEED);
    }
}

// The headless loop calls this before it queues the frame's touches, so a focus change comes
// before them even when its line stands later in the script.
void InputScript::changeFocus(long long frame, const std::function<void(bool toBackground)>& change) const
{
    auto first = std::lower_bound(events.begin(), events.end(), frame,
                                  [](const ScriptEvent& e, long long f) { return e.frame < f; });
    for (auto it = first; it != events.end() && it->frame == frame; ++it) {
        if (it->kind == ScriptEvent::Kind::BACKGROUND) change(true);
        if (it->kind == ScriptEvent::Kind::FOREGROUND) change(false);
    }
}

// Looks through the whole script, not one frame, so the window run can warn before it opens.
bool InputScript::changesFocus() const
{
    return std::any_of(events.begin(), events.end(), [](const ScriptEvent& e) {
        return e.kind == ScriptEvent::Kind::BACKGROUND || e.kind == ScriptEvent::Kind::FOREGROUND;
    });
}

}  // namespace host
