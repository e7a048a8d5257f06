/*
 * Builds the fixed test pictures from literal pixels or a seeded generator, so a test sees the
 * same bytes on each run. Unsigned arithmetic wraps, which the generator relies on.
 */
#include "Pictures.h"

namespace webassetstest {

Picture fewColours()
{
    const std::vector<std::uint8_t> pixels{
        255, 0,  0,  255, 0, 255, 0, 255, 0, 0, 255, 128, 9, 9,   9, 0,   255, 0, 0, 255, 0, 255, 0, 255,
        30,  40, 50, 200, 0, 0,   0, 0,   0, 0, 255, 128, 0, 255, 0, 255, 255, 0, 0, 255, 7, 1,   2, 0,
    };
    return {4, 3, pixels};
}

Picture speckled()
{
    Picture p{64, 64, {}};
    std::uint32_t state = 777;
    for (int i = 0; i < 64 * 64; ++i) {
        state = state * 1664525u + 1013904223u;
        // The top six bits give 0 to 63, so families 0 to 23 come up twice as often. The largest
        // red, 39 * 6 + 7 = 241, still fits a byte.
        const int family = static_cast<int>(state >> 26) % 40;
        const int shade = static_cast<int>(state >> 8) % 8;
        p.rgba.insert(p.rgba.end(),
                      {static_cast<std::uint8_t>(family * 6 + shade), static_cast<std::uint8_t>(250 - family * 5),
                       static_cast<std::uint8_t>((family * 37) % 200 + shade),
                       static_cast<std::uint8_t>(family % 5 == 0 ? 160 : 255)});
    }
    return p;
}

Picture noise()
{
    Picture p{64, 64, {}};
    std::uint32_t state = 12345;
    for (int i = 0; i < 64 * 64 * 4; ++i) {
        state = state * 1664525u + 1013904223u;
        p.rgba.push_back(i % 4 == 3 ? 255 : static_cast<std::uint8_t>(state >> 24));
    }
    return p;
}

}  // namespace webassetstest
