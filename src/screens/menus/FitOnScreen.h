// Boards, panels and dialogs that stand whole on every phone. A screen wider than 16:9 shows less
// of the design area's height (about 403 of its 512 px at 20:9), so a board laid out for the
// design area would lose its title plate at the top and its frame at the bottom. Such a board's
// parts go into a holder node, which shrinks them about their middle just enough to stand inside
// the visible area, and moves them only as far as they must. Taps follow: a button's touch area
// is its picture's rectangle on the screen, scale and all.
#pragma once

#include "platform/base/Geometry.h"

namespace platform {
class Node;
}

namespace menus {

// The clear design px a shrunk board keeps from the screen's edges.
inline constexpr float kScreenMargin = 6;

// The visible part of the design area, in design coordinates.
platform::Rect visibleArea();
// The smallest rectangle holding both; an empty one adds nothing.
platform::Rect unite(const platform::Rect& a, const platform::Rect& b);
// What the visible pictures, labels and colour layers under `node` cover, in `node`'s own space
// (its own position and scale left out). A scroll view counts as its window, not as the pages it
// scrolls. An empty rectangle when nothing under it draws.
platform::Rect drawnBounds(const platform::Node* node);
// Scales `holder` about the middle of `box` and moves it so that `box` (where its parts stand
// unscaled, in the holder's parent's space) ends inside `area` (in that space too), kScreenMargin
// clear of its edges. A box already inside the area is left as it is, so that what fits on the
// design screen looks and taps exactly as laid out.
void fitInto(platform::Node* holder, const platform::Rect& box, const platform::Rect& area);
// The same for a holder standing at rest where its parent's space is the screen's: its drawn
// bounds into the visible area.
void fitOnScreen(platform::Node* holder);

}  // namespace menus
