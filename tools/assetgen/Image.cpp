// Pixel-level helpers that cairo has no call for.
#include "Image.h"

#include <algorithm>
#include <cstring>

namespace assetgen {

// Clips to the target, so x and y may be negative. The two images must not share pixels, as memcpy
// forbids overlap.
void blit(Image& target, const Image& source, int x, int y)
{
    for (int row = 0; row < source.height; ++row) {
        const int ty = y + row;
        if (ty < 0 || ty >= target.height) continue;
        const int x0 = std::max(0, x);
        const int x1 = std::min(target.width, x + source.width);
        if (x1 <= x0) continue;
        // x0 - x skips the source columns left of the target: at x = -3, x0 is 0 and copying
        // starts at source column 3.
        std::memcpy(&target.at(x0, ty), source.pixels.data() + static_cast<std::size_t>(row) * source.width + (x0 - x),
                    static_cast<std::size_t>(x1 - x0) * 4);
    }
}

Image crop(const Image& source, int x, int y, int w, int h)
{
    Image out(w, h);
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            const int sx = x + col;
            const int sy = y + row;
            // Pixels outside the source keep the transparent 0 that Image starts with.
            if (sx >= 0 && sy >= 0 && sx < source.width && sy < source.height) out.at(col, row) = source.at(sx, sy);
        }
    }
    return out;
}

Image greyed(const Image& source)
{
    Image out = source;
    for (std::uint32_t& p : out.pixels) {
        const std::uint32_t a = p >> 24;
        const std::uint32_t r = (p >> 16) & 0xff;
        const std::uint32_t g = (p >> 8) & 0xff;
        const std::uint32_t b = p & 0xff;
        // Premultiplied values stay premultiplied: grey ≤ alpha because each channel is.
        std::uint32_t grey = (r * 30 + g * 59 + b * 11) / 100;
        // Dims to 80 percent, rounding down: channels 200, 100, 50 give 124, then 99.
        grey = grey * 80 / 100;
        p = a << 24 | grey << 16 | grey << 8 | grey;
    }
    return out;
}

}  // namespace assetgen
