// Interpolation for the timed actions: exact at both ends, so a finished action leaves its node on
// exactly the value it was asked for. Progress outside [0, 1] (an ease that swings) extrapolates.
#pragma once

#include "platform/base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform::tween {

inline float lerp(float from, float to, float progress)
{
    if (progress == 0) return from;
    if (progress == 1) return to;
    return from + (to - from) * progress;
}

inline Vec2 lerp(Vec2 from, Vec2 to, float progress)
{
    return {lerp(from.x, to.x, progress), lerp(from.y, to.y, progress)};
}

// Opacities and colour channels round to the nearest step and stay within 0..255.
inline std::uint8_t lerpByte(std::uint8_t from, std::uint8_t to, float progress)
{
    const float value = std::round(lerp(float(from), float(to), progress));
    return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

inline Color3B lerp(Color3B from, Color3B to, float progress)
{
    return {lerpByte(from.r, to.r, progress), lerpByte(from.g, to.g, progress), lerpByte(from.b, to.b, progress)};
}

}  // namespace platform::tween
