// How far a lighter copy of a picture is from the original, as the player would see it: both are
// compared premultiplied (a colour under a transparent pixel does not show).
#pragma once

#include <cstdint>
#include <span>

namespace webassets {

struct PictureDifference {
    int maxChannelError = 0;  // the largest difference of one channel of one pixel, 0..255
    double psnrDecibels = 0;  // peak signal to noise over every channel; infinite when equal
    // The same over the worst 8 × 8 block: a small sprite of an atlas drawn in the wrong colours
    // shows here even where the whole picture's figure hides it.
    double worstBlockPsnrDecibels = 0;
};

// Both hold width × height straight RGBA pixels.
PictureDifference compare(std::span<const std::uint8_t> original, std::span<const std::uint8_t> copy, int width,
                          int height);

// What the player cannot tell apart: 40 dB over the picture, 30 dB in every block, and no channel
// of a pixel off by more than a quarter (an edge pixel between two colours may be off by more than
// its neighbours; a whole block may not).
struct QualityLimits {
    int maxChannelError = 64;
    double minPsnrDecibels = 40;
    double minBlockPsnrDecibels = 30;
};
bool holds(const PictureDifference& difference, const QualityLimits& limits);

}  // namespace webassets
