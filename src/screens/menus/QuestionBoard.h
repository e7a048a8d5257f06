// What the main menu's yes-or-no questions share: the dimmed screen, the board, the question in
// the middle and the Yes and No buttons under it, above everything beneath.
#pragma once

#include <functional>
#include <string>

namespace platform {
class Node;
}

namespace menus {

// Lays the board out about the visible area's centre on `board`, the holder of a full-screen
// dialog's parts, which its caller then fits to the screen (FitOnScreen.h); the buttons take
// touches at `touchPriority` - 1, before the dialog's own blocker at `touchPriority`.
void layOutQuestionBoard(platform::Node* board, const std::string& question, float fontSize,
                         std::function<void()> yes, std::function<void()> no, int touchPriority);

}  // namespace menus
