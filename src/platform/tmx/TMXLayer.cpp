// Tile layers of loaded maps.
#include "platform/tmx/TMXLayer.h"

#include <algorithm>
#include <cmath>

namespace platform {

// Keeps a layer's own copy of the grid, tileset and settings it is created from, and answers tile
// lookups on it. init fills the fields; afterwards reads and edits of single tiles find their cell
// through indexOf, whose -1 makes a read give 0 and a write do nothing. Edits stay in this node
// and leave the TMXLayerInfo as it was.
TMXLayer* TMXLayer::create(const TMXLayerInfo& info, const TMXTilesetInfo* tileset, Size mapTileSize)
{
    return makeAutoreleased<TMXLayer>(info, tileset, mapTileSize);
}

bool TMXLayer::init(const TMXLayerInfo& info, const TMXTilesetInfo* tileset, Size mapTileSize)
{
    layerName_ = info.name;
    setName(info.name);
    layerSize_ = info.layerSize;
    mapTileSize_ = mapTileSize;
    if (tileset) {
        tileset_ = *tileset;
        hasTileset_ = true;
    }
    properties_ = info.properties;
    layerOpacity_ = info.opacity;
    // indexOf checks against layerSize_ alone, so this grid must hold width × height ids.
    tiles_ = info.tiles;
    setVisible(info.visible);
    // Adding 0.5 rounds to the nearest step: an opacity of 0.5 gives 128, not 127.
    setOpacity(static_cast<std::uint8_t>(std::clamp(info.opacity, 0.0f, 1.0f) * 255 + 0.5f));
    // The file's offset runs downwards; ours upwards.
    setPosition(Vec2(info.offset.x, -info.offset.y));
    setContentSize(Size(layerSize_.width * mapTileSize.width, layerSize_.height * mapTileSize.height));
    return true;
}

long TMXLayer::indexOf(Vec2 tileCoordinate) const
{
    // Compared as floats first: a coordinate far outside fits no integer (also NaN).
    if (!(tileCoordinate.x >= 0 && tileCoordinate.y >= 0)) return -1;
    if (!(tileCoordinate.x < layerSize_.width && tileCoordinate.y < layerSize_.height)) return -1;
    const auto column = static_cast<long>(std::floor(tileCoordinate.x));
    const auto row = static_cast<long>(std::floor(tileCoordinate.y));
    const auto width = static_cast<long>(layerSize_.width);
    const auto height = static_cast<long>(layerSize_.height);
    // Matters when the layer size has a fraction: with width 10.5, x = 10.2 passes the float test,
    // yet column 10 is outside.
    if (column >= width || row >= height) return -1;
    return row * width + column;
}

std::uint32_t TMXLayer::getTileGIDAt(Vec2 tileCoordinate, std::uint32_t* flags) const
{
    long index = indexOf(tileCoordinate);
    std::uint32_t raw = index < 0 ? 0 : tiles_[static_cast<std::size_t>(index)];
    if (flags) *flags = raw & TMX_TILE_FLAGS_ALL;
    return raw & TMX_TILE_GID_MASK;
}

void TMXLayer::setTileGID(std::uint32_t gidWithFlags, Vec2 tileCoordinate)
{
    long index = indexOf(tileCoordinate);
    if (index >= 0) tiles_[static_cast<std::size_t>(index)] = gidWithFlags;
}

Vec2 TMXLayer::getPositionAt(Vec2 tileCoordinate) const
{
    // Row 0 is the highest: with 10 rows of 32 pixels it gives y = 288, and row 9 gives 0.
    return Vec2(std::floor(tileCoordinate.x) * mapTileSize_.width,
                (layerSize_.height - 1 - std::floor(tileCoordinate.y)) * mapTileSize_.height);
}

}  // namespace platform
