// Cutting a tileset picture into tiles.
#include "platform/tmx/TMXTilesetInfo.h"

#include <cmath>

namespace platform {

Rect TMXTilesetInfo::getRectForGID(std::uint32_t gid) const
{
    const std::uint32_t local = (gid & TMX_TILE_GID_MASK) - firstGid;
    int perRow = columns;
    if (perRow <= 0 && tileSize.width > 0) {
        float usable = imageSize.width - 2.0f * margin + spacing;
        perRow = static_cast<int>(std::floor(usable / (tileSize.width + spacing)));
    }
    if (perRow <= 0) perRow = 1;
    const auto column = static_cast<float>(local % static_cast<std::uint32_t>(perRow));
    const auto row = static_cast<float>(local / static_cast<std::uint32_t>(perRow));
    return Rect(margin + column * (tileSize.width + spacing), margin + row * (tileSize.height + spacing),
                tileSize.width, tileSize.height);
}

}  // namespace platform
