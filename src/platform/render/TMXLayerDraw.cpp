// How a tile layer draws: every tile of its tileset picture in one batch, turned as its flags say.
#include "platform/render/Renderer.h"
#include "platform/render/TexturePixels.h"
#include "platform/tmx/TMXLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// Drawn at any scale but 1:1, a filtering renderer blends each pixel from the texels around its
// sample point; at a tile's edge those are the next tile's of the tileset, and a faint seam shows
// between map tiles. Taken half a texel in from each edge, no sample of the tile reaches out of it
// (a renderer that takes the nearest texel picks the same ones as before at 1:1).
Rect insetHalfTexel(const Rect& source)
{
    const float width = std::max(0.0f, source.size.width - 1), height = std::max(0.0f, source.size.height - 1);
    return Rect(source.origin.x + 0.5f, source.origin.y + 0.5f, width, height);
}

}  // namespace

void TMXLayer::draw(Renderer& renderer, const AffineTransform& toWorld)
{
    const TMXTilesetInfo* tileset = getTileSet();
    if (!tileset || !tileset->texture) return;
    Texture* texture = tileset->texture.get();
    const PixelImage* pixels = TexturePixels::of(texture);
    if (!pixels) return;
    const Color3B& color = getDisplayedColor();
    auto alpha =
        static_cast<std::uint8_t>(std::lround(getDisplayedOpacity() * std::clamp(getLayerOpacity(), 0.0f, 1.0f)));
    Color4B tint{color.r, color.g, color.b, alpha};
    Size layer = getLayerSize();
    const std::vector<std::uint32_t>& tiles = getTiles();
    Size tileSize = tileset->tileSize;
    // Tiles taller than the map's grid stand on their cell's lower edge, as the editor shows them.
    Vec2 shift(tileset->tileOffset.x, -tileset->tileOffset.y);
    int columns = static_cast<int>(layer.width), rows = static_cast<int>(layer.height);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            std::uint32_t gid = tiles[static_cast<std::size_t>(row) * columns + column];
            std::uint32_t id = gid & TMX_TILE_GID_MASK;
            if (id == 0 || !tileset->ownsGid(id)) continue;
            Rect source = insetHalfTexel(tileset->getRectForGID(id));
            QuadUV uv = QuadUV::forImageRect(source, texture->getContentSize());
            // The editor turns a tile by mirroring across its diagonal first, then horizontally, then vertically.
            if (gid & TMX_TILE_FLIPPED_DIAGONALLY) std::swap(uv.topRight, uv.bottomLeft);
            if (gid & TMX_TILE_FLIPPED_HORIZONTALLY) {
                std::swap(uv.bottomLeft, uv.bottomRight);
                std::swap(uv.topLeft, uv.topRight);
            }
            if (gid & TMX_TILE_FLIPPED_VERTICALLY) {
                std::swap(uv.bottomLeft, uv.topLeft);
                std::swap(uv.bottomRight, uv.topRight);
            }
            Vec2 corner = getPositionAt(Vec2(static_cast<float>(column), static_cast<float>(row))) + shift;
            renderer.drawQuad(pixels, toWorld, Rect(corner, tileSize), uv, tint);
        }
    }
}

}  // namespace platform
