// PNG files with fixed settings, so that the same picture gives the same bytes on every run:
// screenshots of a replay and the generated assets can be compared byte for byte.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// `rgba` holds `height` rows of `width` straight (not premultiplied) RGBA pixels, top row first.
// 8-bit RGBA, no interlace, no ancillary chunks, each row's filter chosen by the smallest-sum rule,
// deflated at the level PngEncoder.cpp gives its reasons for.
std::vector<std::uint8_t> encodePng(std::span<const std::uint8_t> rgba, int width, int height);

}  // namespace platform
