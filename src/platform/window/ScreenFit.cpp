// The fit policy for a screen's shape.
#include "platform/window/ScreenFit.h"

#include <algorithm>

namespace platform {

FitPolicy chooseFitPolicy(Size screenPixels)
{
    float longer = std::max(screenPixels.width, screenPixels.height);
    float shorter = std::min(screenPixels.width, screenPixels.height);
    // A screen with no height or width yet would make the ratio below divide by zero.
    if (shorter <= 0) return FitPolicy::SHOW_ALL;
    // 1920 × 1080 gives 1.78 and is filled; 1024 × 768 gives 1.33 and gets bars.
    return longer / shorter >= 1.5f ? FitPolicy::NO_BORDER : FitPolicy::SHOW_ALL;
}

void applyScreenSize(Director& director, Size screenPixels)
{
    director.setDesignResolution(director.getDesignSize(), chooseFitPolicy(screenPixels));
    director.setScreenSize(screenPixels);
}

}  // namespace platform
