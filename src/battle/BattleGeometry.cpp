// The circle against turned rectangle test.
#include "battle/BattleGeometry.h"

#include <algorithm>
#include <cmath>

bool isRoundIntersectRotatedRectangle(platform::Vec2 centre, float radius, const platform::Rect& rect, float rotation)
{
    // Undo the turn: rotate the circle's centre about the rectangle's origin (its pivot), then take
    // the nearest point of the unturned box, which spans origin.x ± width/2 and origin.y upwards.
    float a = -rotation;
    if (a >= 180)
        a -= 360;
    else if (a <= -180)
        a += 360;
    a *= 0.017453292f;
    const platform::Vec2 o = rect.origin;
    const float dx = centre.x - o.x, dy = centre.y - o.y;
    const float turnedX = std::cos(a) * dx - std::sin(a) * dy + o.x;
    const float turnedY = std::sin(a) * dx + std::cos(a) * dy + o.y;
    const float nearestX = std::clamp(turnedX, o.x - rect.size.width / 2, o.x + rect.size.width / 2);
    const float nearestY = std::clamp(turnedY, o.y, o.y + rect.size.height);
    const float ex = turnedX - nearestX, ey = turnedY - nearestY;
    return ex * ex + ey * ey <= radius * radius;
}
