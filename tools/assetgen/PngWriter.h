// PNG files with fixed settings, so that the same picture gives the same bytes on every run.
#pragma once

#include "Image.h"

#include <cstdint>
#include <vector>

namespace assetgen {

// 8-bit RGBA, no interlace, no ancillary chunks, per-row filter chosen by the usual
// smallest-sum rule, zlib level 9.
std::vector<std::uint8_t> encodePng(const Image& image);

}  // namespace assetgen
