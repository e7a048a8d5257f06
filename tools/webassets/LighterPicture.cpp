/*
 * Tries a palette form of one PNG and takes it only when it is both close enough and smaller. The
 * file is deciphered if need be, decoded, quantised, encoded as a palette PNG and decoded again,
 * and the two sets of pixels are compared. Each return before the last one leaves the original
 * bytes in the result.
 */
#include "LighterPicture.h"

#include "PalettePng.h"
#include "PaletteQuantiser.h"

#include "platform/render/PixelImage.h"

#include <optional>

namespace webassets {

namespace {

std::optional<std::vector<std::uint8_t>> pixelsOf(std::span<const std::uint8_t> png, int& width, int& height,
                                                  std::string& problem)
{
    auto image = platform::PixelImage::decode(png, &problem);
    if (!image) return std::nullopt;
    width = image->width();
    height = image->height();
    // The pixels are copied because the image is destroyed on return. quantise and compare step
    // four bytes a pixel with no gap between rows, so they rely on a pitch of width × 4.
    return std::vector<std::uint8_t>(image->data(), image->data() + static_cast<std::size_t>(image->pitch()) * height);
}

}  // namespace

LighterPicture lighterPicture(std::span<const std::uint8_t> file, const platform::TextureKey& key,
                              const QualityLimits& limits)
{
    LighterPicture result;
    result.bytes.assign(file.begin(), file.end());
    const bool enciphered = platform::isEncipheredTexture(file);
    std::vector<std::uint8_t> png(file.begin(), file.end());
    if (enciphered) {
        auto plain = platform::decipherTexture(file, key, &result.problem);
        if (!plain) return result;
        png = std::move(*plain);
    }
    int width = 0, height = 0;
    auto original = pixelsOf(png, width, height, result.problem);
    if (!original) return result;

    const std::vector<std::uint8_t> palettePng = encodePalettePng(quantise(*original, width, height));
    // The palette file is read back the way the game reads it, so that what is measured is what shows.
    int readWidth = 0, readHeight = 0;
    auto shown = pixelsOf(palettePng, readWidth, readHeight, result.problem);
    if (!shown || readWidth != width || readHeight != height) {
        if (result.problem.empty()) result.problem = "the palette form reads back at another size";
        return result;
    }
    result.difference = compare(*original, *shown, width, height);
    // Both sizes are those of the deciphered PNGs. A tie keeps the original, and the measured
    // difference stays in the result either way.
    if (!holds(result.difference, limits) || palettePng.size() >= png.size()) return result;
    result.paletted = true;
    result.bytes = enciphered ? platform::encipherTexture(palettePng, key) : palettePng;
    return result;
}

}  // namespace webassets
