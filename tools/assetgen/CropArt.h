// The Gorvo, the crop the player defends: four looks from healthy to badly nibbled, and its
// giggle when tapped.
#pragma once

#include "Image.h"

namespace assetgen {

inline constexpr int kCropSide = 80;
Image cropImage(int look, int frame);  // look 1..4, frame 0..1
Image cropReactionImage(int frame);    // 0..3
// The crop's garden bed, drawn under it where the road ends: it covers the last half tile of road
// beyond the crop, so that the road runs into the bed from whichever side it comes.
inline constexpr int kCropBedSide = 80;
Image cropBedImage();

}  // namespace assetgen
