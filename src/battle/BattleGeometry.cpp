// The circle against turned rectangle test.
#include "battle/BattleGeometry.h"

#include <algorithm>
#include <cmath>

bool isRoundIntersectRotatedRectangle(platform::Vec2 centre, float radius, const platform::Rect& rect, float rotation)
{
    // Turn the circle's centre into the rectangle's own frame (undoing a clockwise turn is a
    // counter-clockwise one), then take the nearest point of the unturned rectangle.
    const float midX = rect.getMidX(), midY = rect.getMidY();
    const float radians = rotation * static_cast<float>(M_PI) / 180.0f;
    const float dx = centre.x - midX, dy = centre.y - midY;
    const float localX = dx * std::cos(radians) - dy * std::sin(radians);
    const float localY = dx * std::sin(radians) + dy * std::cos(radians);
    const float halfW = rect.size.width / 2, halfH = rect.size.height / 2;
    const float nearestX = std::clamp(localX, -halfW, halfW);
    const float nearestY = std::clamp(localY, -halfH, halfH);
    const float ex = localX - nearestX, ey = localY - nearestY;
    return ex * ex + ey * ey <= radius * radius;
}
