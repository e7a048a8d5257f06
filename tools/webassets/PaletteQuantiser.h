// Fewer colours for the browser's download: a picture as at most 256 RGBA colours and an index a
// pixel, which PNG stores in a quarter of the room. Deterministic: the same picture gives the same
// palette on every run.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace webassets {

struct PalettePicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> palette;  // straight RGBA, packed 0xRRGGBBAA
    std::vector<std::uint8_t> indices;   // one a pixel, rows from the top
};

// `rgba` holds width × height straight RGBA pixels. A picture of at most 256 colours keeps them
// exactly; a richer one gets the 256 that fit it best (median cut, then a few rounds of moving each
// colour to the middle of the pixels it stands for), measured on premultiplied colours so that
// nearly transparent pixels do not draw colours away from what shows.
PalettePicture quantise(std::span<const std::uint8_t> rgba, int width, int height);

// The straight RGBA pixels the palette picture shows.
std::vector<std::uint8_t> expand(const PalettePicture& picture);

}  // namespace webassets
