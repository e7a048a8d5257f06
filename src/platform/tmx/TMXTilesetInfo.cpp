// Cutting a tileset picture into tiles.
#include "platform/tmx/TMXTilesetInfo.h"

#include <cmath>
#include <limits>

namespace platform {

Rect TMXTilesetInfo::getRectForGID(std::uint32_t gid) const
{
    const std::uint32_t local = (gid & TMX_TILE_GID_MASK) - firstGid;
    int perRow = columns;
    if (perRow <= 0 && tileSize.width > 0) {
        const double usable = double(imageSize.width) - 2.0 * margin + spacing;
        const double fit = std::floor(usable / (double(tileSize.width) + spacing));
        // Checked before it becomes an int: a picture claimed endlessly wide is one long row.
        if (fit >= std::numeric_limits<int>::max()) {
            perRow = std::numeric_limits<int>::max();
        } else if (fit >= 1) {
            perRow = static_cast<int>(fit);
        }
    }
    if (perRow <= 0) perRow = 1;
    const auto column = static_cast<float>(local % static_cast<std::uint32_t>(perRow));
    const auto row = static_cast<float>(local / static_cast<std::uint32_t>(perRow));
    return Rect(margin + column * (tileSize.width + spacing), margin + row * (tileSize.height + spacing),
                tileSize.width, tileSize.height);
}

}  // namespace platform
