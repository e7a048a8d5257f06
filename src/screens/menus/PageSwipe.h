// A finger on a paged strip: where it went down and where it was last, so that its lift can be
// told apart as a tap, a page turn or neither. The strip follows the finger while it moves.
#pragma once

#include "platform/base/Geometry.h"

namespace menus {

class PageSwipe {
public:
    enum class Lift { TAP, TURN, NONE };

    // A lift within this many points of the start on both axes is a tap.
    static constexpr float kTapSlop = 15;
    // A lift further than this along x turns a page; between the two the strip stays displaced.
    static constexpr float kTurnDistance = 20;

    void begin(platform::Vec2 point)
    {
        start = point;
        last = point;
    }
    // How far the finger moved along x since the last point.
    float move(platform::Vec2 point)
    {
        const float dx = point.x - last.x;
        last = point;
        return dx;
    }
    Lift lift(platform::Vec2 point) const;
    // A cancelled touch turns a page only; it never taps.
    bool turnsOnCancel(platform::Vec2 point) const { return lift(point) == Lift::TURN; }
    float distanceX(platform::Vec2 point) const { return point.x - start.x; }

private:
    platform::Vec2 start;
    platform::Vec2 last;
};

}  // namespace menus
