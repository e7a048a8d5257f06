// Everything a TMX map file (the Tiled editor's format) says, read in one go: orthogonal maps with
// embedded or external (".tsx") tilesets, tile layers in CSV, base64, base64+zlib, base64+gzip or
// XML <tile> lists, object groups, and the properties of the map, its layers, objects and tiles.
// Layer groups are flattened into their layers; image layers are skipped.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector.h"
#include "platform/tmx/TMXDictionary.h"
#include "platform/tmx/TMXLayerInfo.h"
#include "platform/tmx/TMXObjectGroup.h"
#include "platform/tmx/TMXTilesetInfo.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace platform {

class TMXMapInfo : public Ref {
public:
    // Null, with one warning naming the file and the fault, when the map (or one of its tileset
    // files) is missing, malformed or truncated, nests layer groups more than 64 deep, or holds
    // layer data that does not decode to its size. Tileset pictures are not looked at here.
    static TMXMapInfo* create(const std::string& tmxFile);
    // The same without the warning: *error gets the line that would have been written.
    static TMXMapInfo* create(const std::string& tmxFile, std::string* error);

    bool init(const std::string& tmxFile, std::string* error);

    const std::string& getTMXFileName() const { return tmxFile_; }
    const std::string& getOrientation() const { return orientation_; }
    Size getMapSize() const { return mapSize_; }    // tiles
    Size getTileSize() const { return tileSize_; }  // pixels
    Size getMapSizeInPixels() const
    {
        return Size(mapSize_.width * tileSize_.width, mapSize_.height * tileSize_.height);
    }
    const std::vector<TMXTilesetInfo>& getTilesets() const { return tilesets_; }
    std::vector<TMXTilesetInfo>& getTilesets() { return tilesets_; }
    const std::vector<TMXLayerInfo>& getLayers() const { return layers_; }
    const Vector<TMXObjectGroup>& getObjectGroups() const { return objectGroups_; }
    const TMXDictionary& getProperties() const { return properties_; }
    // Tile properties by global tile id.
    const std::map<std::uint32_t, TMXDictionary>& getTileProperties() const { return tileProperties_; }

private:
    class Reader;
    friend class Reader;

    std::string tmxFile_;
    std::string orientation_;
    Size mapSize_;
    Size tileSize_;
    std::vector<TMXTilesetInfo> tilesets_;
    std::vector<TMXLayerInfo> layers_;
    Vector<TMXObjectGroup> objectGroups_;
    TMXDictionary properties_;
    std::map<std::uint32_t, TMXDictionary> tileProperties_;
};

}  // namespace platform
