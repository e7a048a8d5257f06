// Hit, splash and status effects: "%sEffect0%d.png" / "%sEffect%02d.png" and "%sEffect1%d.png".
#pragma once

#include "AssetSink.h"
#include "Atlas.h"

namespace assetgen {

// Frames "<name>Effect01.png".."<name>EffectNN.png" that the turret's hit and status effects use.
int effectFrameCount(int type);
// Frames "<name>Effect11.png".. of the splash effect, 0 when the turret has none.
int splashFrameCount(int type);
void addEffectFrames(AssetSink& sink, Atlas& atlas, int type);

}  // namespace assetgen
