// A picture in memory as cairo draws it: 32-bit pixels, premultiplied alpha, 0xAARRGGBB.
#pragma once

#include <cstdint>
#include <vector>

namespace assetgen {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // row-major, no padding

    Image() = default;
    Image(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, 0u) {}
    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    bool empty() const { return width <= 0 || height <= 0; }
};

// Copies `source` into `target` with its top-left corner at (x, y); no blending.
void blit(Image& target, const Image& source, int x, int y);
// The rectangle (sub-image) of `source` at (x, y) of size w × h.
Image crop(const Image& source, int x, int y, int w, int h);
// A grey, dimmer copy: the look of a turret icon the player cannot afford.
Image greyed(const Image& source);

}  // namespace assetgen
