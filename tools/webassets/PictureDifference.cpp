/*
 * Measures the error between two RGBA pictures and judges it against limits. compare makes one
 * pass over the pixels, adding each squared channel error both to a total and to the 8 × 8 block
 * the pixel lies in, then turns the sums into decibels with psnr. holds checks the three resulting
 * figures.
 */
#include "PictureDifference.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

namespace webassets {

namespace {

// Colour is scaled by alpha and rounded in integers: 200 at alpha 128 gives (25600 + 127) / 255 =
// 100.
int shown(const std::uint8_t* pixel, int channel)
{
    if (channel == 3) return pixel[3];
    return (pixel[channel] * pixel[3] + 127) / 255;
}

// A mean square error of 6.5 gives about 40 dB and 65 about 30 dB. Zero error is infinite and
// passes any minimum.
double psnr(double squares, double channels)
{
    const double meanSquare = channels == 0 ? 0 : squares / channels;
    return meanSquare == 0 ? std::numeric_limits<double>::infinity() : 10 * std::log10(255.0 * 255.0 / meanSquare);
}

constexpr int kBlock = 8;

}  // namespace

PictureDifference compare(std::span<const std::uint8_t> original, std::span<const std::uint8_t> copy, int width,
                          int height)
{
    PictureDifference difference;
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // Unusable input returns the defaults, whose 0 dB fails the default limits.
    if (width <= 0 || height <= 0 || original.size() < pixels * 4 || copy.size() < pixels * 4) return difference;
    // Rounds up so that a partial block counts: a width of 20 gives 3 blocks.
    const int blocksWide = (width + kBlock - 1) / kBlock;
    const int blocksHigh = (height + kBlock - 1) / kBlock;
    std::vector<double> blockSquares(static_cast<std::size_t>(blocksWide) * blocksHigh, 0);
    std::vector<double> blockChannels(blockSquares.size(), 0);
    double squares = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 4;
            const std::size_t block = static_cast<std::size_t>(y / kBlock) * blocksWide + x / kBlock;
            for (int c = 0; c < 4; ++c) {
                const int error = std::abs(shown(&original[at], c) - shown(&copy[at], c));
                difference.maxChannelError = std::max(difference.maxChannelError, error);
                squares += static_cast<double>(error) * error;
                blockSquares[block] += static_cast<double>(error) * error;
            }
            // Counted per pixel because blocks at the right and bottom edges can hold fewer than
            // 64.
            blockChannels[block] += 4;
        }
    }
    difference.psnrDecibels = psnr(squares, static_cast<double>(pixels) * 4);
    difference.worstBlockPsnrDecibels = std::numeric_limits<double>::infinity();
    for (std::size_t b = 0; b < blockSquares.size(); ++b)
        difference.worstBlockPsnrDecibels =
            std::min(difference.worstBlockPsnrDecibels, psnr(blockSquares[b], blockChannels[b]));
    return difference;
}

// All three limits must be met, and a figure exactly on its limit passes.
bool holds(const PictureDifference& difference, const QualityLimits& limits)
{
    return difference.maxChannelError <= limits.maxChannelError && difference.psnrDecibels >= limits.minPsnrDecibels &&
           difference.worstBlockPsnrDecibels >= limits.minBlockPsnrDecibels;
}

}  // namespace webassets
