// PNG files of palette pictures: 8-bit indices, a PLTE chunk and, when a colour is not opaque, a
// tRNS chunk; no interlace, no ancillary chunks, deflated at zlib's level 9.
#pragma once

#include "PaletteQuantiser.h"

#include <cstdint>
#include <vector>

namespace webassets {

std::vector<std::uint8_t> encodePalettePng(const PalettePicture& picture);

}  // namespace webassets
