// Geometry the battle's hit tests share.
#pragma once

#include "platform/base/Geometry.h"

// Whether the circle meets `rect` turned by `rotation` degrees (clockwise) about its centre: the
// plane's long beam is tested this way.
bool isRoundIntersectRotatedRectangle(platform::Vec2 centre, float radius, const platform::Rect& rect, float rotation);
