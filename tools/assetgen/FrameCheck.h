// Checks on a picture before it goes into an atlas: art must sit inside its frame.
#pragma once

#include "AssetSink.h"
#include "Atlas.h"
#include "Image.h"

#include <string>

namespace assetgen {

// Pixels at least this opaque on the outermost row or column mean the drawing was cut off.
inline constexpr std::uint32_t kBorderAlphaLimit = 0x80;

// The first opaque pixel on the picture's border, as "x,y", or empty when the border is clear.
std::string firstOpaqueBorderPixel(const Image& picture);
// Adds the frame; when its art touches the frame's border the sink reports a generator error.
void addFramed(AssetSink& sink, Atlas& atlas, const std::string& frameName, const Image& picture);

}  // namespace assetgen
