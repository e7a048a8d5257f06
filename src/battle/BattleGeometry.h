// Geometry the battle's hit tests share.
#pragma once

#include "platform/base/Geometry.h"

// Whether the circle meets a strip turned about its foot: before the turn the strip spans
// rect.origin.x ± width/2 and rect.origin.y .. + height; `rotation` is the strip's clockwise turn
// negated (the plane's beam hands it so).
bool isRoundIntersectRotatedRectangle(platform::Vec2 centre, float radius, const platform::Rect& rect, float rotation);
