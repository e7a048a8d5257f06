// A tileset of a TMX map: how its picture is cut into tiles, and which global tile ids it owns.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/sprites/Texture.h"

#include <cstdint>
#include <map>
#include <string>

namespace platform {

// The high bits of a global tile id say how the tile is turned; the rest is the id itself.
enum TMXTileFlags : std::uint32_t {
    TMX_TILE_FLIPPED_HORIZONTALLY = 0x80000000u,
    TMX_TILE_FLIPPED_VERTICALLY = 0x40000000u,
    TMX_TILE_FLIPPED_DIAGONALLY = 0x20000000u,
    TMX_TILE_ROTATED_HEXAGONAL_120 = 0x10000000u,
    TMX_TILE_FLAGS_ALL = 0xf0000000u,
    TMX_TILE_GID_MASK = 0x0fffffffu,
};

struct TMXTilesetInfo {
    std::string name;
    std::uint32_t firstGid = 1;
    Size tileSize;           // pixels
    int spacing = 0;         // pixels between tiles
    int margin = 0;          // pixels around the tiles
    int tileCount = 0;       // 0 when the file does not say
    int columns = 0;         // 0 when the file does not say
    Vec2 tileOffset;         // pixels, as the file gives it (x right, y down)
    std::string sourceFile;  // the external ".tsx" as named in the map ("" for an embedded tileset)
    // The tileset picture, its name resolved against the file that named it ("" for a tileset
    // made of one picture per tile).
    std::string imageSource;
    Size imageSize;
    std::map<std::uint32_t, std::string> tileImages;  // local tile id → its own picture
    RefPtr<Texture> texture;                          // the picture when it could be loaded (by TMXTiledMap)

    bool ownsGid(std::uint32_t gid) const { return (gid & TMX_TILE_GID_MASK) >= firstGid; }
    // The tile's rectangle in the tileset picture, in pixels from its top-left corner.
    Rect getRectForGID(std::uint32_t gid) const;
};

}  // namespace platform
