// Telling a tap from a page turn.
#include "screens/menus/PageSwipe.h"

#include <cmath>

namespace menus {

PageSwipe::Lift PageSwipe::lift(platform::Vec2 point) const
{
    const float dx = point.x - start.x;
    const float dy = point.y - start.y;
    if (std::fabs(dx) < kTapSlop && std::fabs(dy) < kTapSlop) return Lift::TAP;
    if (std::fabs(dx) > kTurnDistance) return Lift::TURN;
    return Lift::NONE;
}

}  // namespace menus
