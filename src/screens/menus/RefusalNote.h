// The answer to a tap that cannot act: a short note of the reason beside the finger, with the
// game's fault sound, held long enough to be read and then faded. One note at a time: a new
// refusal replaces the one still showing.
#pragma once

#include "platform/base/Geometry.h"
#include "screens/menus/PlayerTexts.h"

namespace platform {
class Node;
}

namespace feedback {

// How long a note stays whole before it fades (seconds), and its fade.
inline constexpr float kNoteHoldSeconds = 1.2f;
inline constexpr float kNoteFadeSeconds = 0.3f;
// The note's centre stands this far above the tap (below it near the top edge).
inline constexpr float kNoteLift = 40;

// Shows the reason `why` for a refused tap at `tap` (screen coordinates) over everything of the
// running scene, plays the fault sound and traces both. Returns the note, null without a scene.
platform::Node* refuse(texts::TextId why, platform::Vec2 tap);

// A note's picture: the line on a dark band, its anchor in its centre. Used for a refusal's
// reason and for the hint of an armed prop.
platform::Node* noteBox(const texts::PlayerText& line);

// The price or button that could not be paid shakes sideways in red, then stands as it was.
void shakeRed(platform::Node* node);

// Where a note of `size` for a tap at `tap` stands, kept whole inside the visible area.
platform::Vec2 notePosition(platform::Vec2 tap, platform::Size size, platform::Vec2 visibleOrigin,
                            platform::Size visibleSize);

}  // namespace feedback
