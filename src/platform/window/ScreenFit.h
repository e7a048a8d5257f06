// How the 896 × 512 design area meets a screen: screens at least half again as wide as they are
// high are filled (cropping the design area), squarer ones show all of it with bars.
#pragma once

#include "platform/scene/Director.h"

namespace platform {

// By the ratio of the longer side to the shorter one: NO_BORDER from 1.5 on, SHOW_ALL below.
FitPolicy chooseFitPolicy(Size screenPixels);
// Tells the director the screen's size and the policy for it, keeping its design size.
void applyScreenSize(Director& director, Size screenPixels);

}  // namespace platform
