// Small made-up pictures for the web asset tests: straight RGBA pixels, rows from the top.
#pragma once

#include <cstdint>
#include <vector>

namespace webassetstest {

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// Five colours, two of them translucent and one transparent pixel hiding a colour.
Picture fewColours();
// 64 × 64 pixels of 320 colours in 40 families of near shades, some translucent, scattered as in
// a busy atlas: a palette of 256 holds it, and stores it in less room than RGBA.
Picture speckled();
// 64 × 64 pixels of noise: no palette of 256 holds it.
Picture noise();

}  // namespace webassetstest
