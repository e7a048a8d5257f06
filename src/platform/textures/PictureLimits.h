// The largest picture the game loads: far above any texture it ships (atlases are at most 2048 on
// a side), far below what a damaged or hostile header may claim.
#pragma once

#include <cstdint>

namespace platform {

constexpr std::uint32_t kMaxPictureSide = 8192;

// The most bytes a PNG of the largest picture takes: 8-bit RGBA rows (with their filter byte)
// stored without compression, and room for every other chunk.
constexpr std::uint64_t kMaxPictureFileBytes =
    std::uint64_t(kMaxPictureSide) * (kMaxPictureSide * 4 + 1) + (std::uint64_t(1) << 20);

}  // namespace platform
