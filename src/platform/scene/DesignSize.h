// The design area every screen of the game is laid out in, in design pixels: landscape, 896 × 512.
#pragma once

#include "platform/base/Geometry.h"

namespace platform {

inline constexpr int kDesignWidth = 896;
inline constexpr int kDesignHeight = 512;
inline constexpr Size kDesignSize{kDesignWidth, kDesignHeight};

}  // namespace platform
