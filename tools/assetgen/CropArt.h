// The Gorvo, the crop the player defends: four looks from healthy to badly nibbled, and its
// giggle when tapped.
#pragma once

#include "Image.h"

namespace assetgen {

inline constexpr int kCropSide = 80;
Image cropImage(int look, int frame);  // look 1..4, frame 0..1
Image cropReactionImage(int frame);    // 0..3

}  // namespace assetgen
