// A TMX tile map as a node: its tile layers are child nodes (in file order, z-order 0, 1, …) and
// its object groups are dictionaries the game reads its level from. The map node's content size
// is the map in pixels; its origin is the map's bottom-left corner.
//
// A tileset picture that is missing does not stop the map from loading: one warning lists the
// missing pictures, and `getMissingPictures` names them. See TMXObjectGroup for the object
// dictionaries and their bottom-left "x"/"y".
#pragma once

#include "platform/base/Vector.h"
#include "platform/scene/Node.h"
#include "platform/tmx/TMXDictionary.h"
#include "platform/tmx/TMXMapInfo.h"
#include "platform/tmx/TMXObjectGroup.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class TMXLayer;

class TMXTiledMap : public Node {
public:
    // Null, with one warning naming the file and the fault, when the map cannot be loaded.
    static TMXTiledMap* create(const std::string& tmxFile);

    using Node::init;
    // For maps of the game's own kinds: `create` of a subclass calls this through its init.
    bool init(const std::string& tmxFile) { return initWithTMXFile(tmxFile); }
    bool initWithTMXFile(const std::string& tmxFile);

    const std::string& getTMXFileName() const { return mapInfo_->getTMXFileName(); }
    Size getMapSize() const { return mapInfo_->getMapSize(); }    // tiles
    Size getTileSize() const { return mapInfo_->getTileSize(); }  // pixels
    // Null when there is no layer of that name.
    TMXLayer* getLayer(const std::string& name) const;
    const Vector<TMXLayer>& getLayers() const { return layers_; }
    // Null when there is no object group of that name.
    TMXObjectGroup* getObjectGroup(const std::string& name) const;
    const Vector<TMXObjectGroup>& getObjectGroups() const { return mapInfo_->getObjectGroups(); }
    const TMXDictionary& getProperties() const { return mapInfo_->getProperties(); }
    std::string getProperty(const std::string& name) const { return tmxString(getProperties(), name); }
    // The properties of a tile by its global id (flags ignored); null when it has none.
    const TMXDictionary* getPropertiesForGID(std::uint32_t gid) const;
    const std::vector<TMXTilesetInfo>& getTilesets() const { return mapInfo_->getTilesets(); }
    // The tileset a global id belongs to; null for 0 and ids below every tileset.
    const TMXTilesetInfo* getTilesetForGID(std::uint32_t gid) const;
    // Tileset pictures named by the map that were not found, as resolved names.
    const std::vector<std::string>& getMissingPictures() const { return missingPictures_; }
    TMXMapInfo* getMapInfo() const { return mapInfo_.get(); }

private:
    void loadTilesetPictures();

    RefPtr<TMXMapInfo> mapInfo_;
    Vector<TMXLayer> layers_;
    std::vector<std::string> missingPictures_;
};

}  // namespace platform
