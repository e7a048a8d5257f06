// One tile layer of a TMX map as read from the file: its grid of global tile ids, row 0 at the top.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/tmx/TMXDictionary.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct TMXLayerInfo {
    std::string name;
    Size layerSize;  // tiles
    // width × height ids, row by row from the top-left, flip flags still in their high bits.
    std::vector<std::uint32_t> tiles;
    bool visible = true;
    float opacity = 1;
    Vec2 offset;  // pixels, as the file gives it (x right, y down)
    TMXDictionary properties;
};

}  // namespace platform
