// One tile layer of a loaded TMX map, as a node of the map's size. Tile coordinates are the TMX
// file's own: (column, row) with row 0 the TOP row. The renderer draws the tiles; headless code
// reads and changes their ids.
#pragma once

#include "platform/scene/Node.h"
#include "platform/tmx/TMXDictionary.h"
#include "platform/tmx/TMXLayerInfo.h"
#include "platform/tmx/TMXTilesetInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class TMXLayer : public Node {
public:
    // `tileset` is the tileset the layer's tiles come from (null when the layer is empty).
    static TMXLayer* create(const TMXLayerInfo& info, const TMXTilesetInfo* tileset, Size mapTileSize);

    using Node::init;
    bool init(const TMXLayerInfo& info, const TMXTilesetInfo* tileset, Size mapTileSize);

    const std::string& getLayerName() const { return layerName_; }
    Size getLayerSize() const { return layerSize_; }  // tiles
    Size getMapTileSize() const { return mapTileSize_; }
    const TMXTilesetInfo* getTileSet() const { return hasTileset_ ? &tileset_ : nullptr; }
    const TMXDictionary& getProperties() const { return properties_; }
    std::string getProperty(const std::string& name) const { return tmxString(properties_, name); }
    float getLayerOpacity() const { return layerOpacity_; }

    // The tile id without its flip flags (0 for no tile, and outside the layer); the flags go to
    // *flags when asked for.
    std::uint32_t getTileGIDAt(Vec2 tileCoordinate, std::uint32_t* flags = nullptr) const;
    // Sets the id, flags included; ignored outside the layer.
    void setTileGID(std::uint32_t gidWithFlags, Vec2 tileCoordinate);
    void removeTileAt(Vec2 tileCoordinate) { setTileGID(0, tileCoordinate); }
    // The lower-left corner of the tile in the layer's node space.
    Vec2 getPositionAt(Vec2 tileCoordinate) const;
    // Every id with its flags, row by row from the top-left.
    const std::vector<std::uint32_t>& getTiles() const { return tiles_; }

    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

private:
    // The index into tiles_, or -1 outside the layer.
    long indexOf(Vec2 tileCoordinate) const;

    std::string layerName_;
    Size layerSize_;
    Size mapTileSize_;
    TMXTilesetInfo tileset_;
    bool hasTileset_ = false;
    TMXDictionary properties_;
    float layerOpacity_ = 1;
    std::vector<std::uint32_t> tiles_;
};

}  // namespace platform
