// Cairo's premultiplied pixels become straight RGBA for the shared PNG encoder.
#include "PngWriter.h"

#include "platform/render/PngEncoder.h"

#include <algorithm>

namespace assetgen {

// Undoes the alpha multiplication pixel by pixel and reorders each 32-bit ARGB word into R, G, B,
// A bytes. The image must hold no more than width times height pixels, since the output buffer is
// sized from those two.
std::vector<std::uint8_t> encodePng(const Image& image)
{
    const std::size_t stride = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> rgba(stride * image.height);
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        const std::uint32_t p = image.pixels[i];
        const std::uint32_t a = p >> 24;
        std::uint32_t r = (p >> 16) & 0xff;
        std::uint32_t g = (p >> 8) & 0xff;
        std::uint32_t b = p & 0xff;
        if (a == 0) {
            r = g = b = 0;
        } else if (a < 255) {
            // Adding a / 2 rounds to nearest: red 64 at alpha 128 gives (16320 + 64) / 128 = 128.
            // The cap keeps a channel larger than its alpha from wrapping in the byte.
            r = std::min<std::uint32_t>(255, (r * 255 + a / 2) / a);
            g = std::min<std::uint32_t>(255, (g * 255 + a / 2) / a);
            b = std::min<std::uint32_t>(255, (b * 255 + a / 2) / a);
        }
        std::uint8_t* q = &rgba[i * 4];
        q[0] = static_cast<std::uint8_t>(r);
        q[1] = static_cast<std::uint8_t>(g);
        q[2] = static_cast<std::uint8_t>(b);
        q[3] = static_cast<std::uint8_t>(a);
    }

    return platform::encodePng(rgba, image.width, image.height);
}

}  // namespace assetgen
