// Building the map node from a parsed TMX file.
#include "platform/tmx/TMXTiledMap.h"

#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/sprites/TextureCache.h"
#include "platform/tmx/TMXLayer.h"

#include <algorithm>

namespace platform {

namespace {
// A warning line names this many missing pictures and counts the rest.
constexpr std::size_t kPicturesNamedInWarning = 8;
}  // namespace

TMXTiledMap* TMXTiledMap::create(const std::string& tmxFile) { return makeAutoreleased<TMXTiledMap>(tmxFile); }

bool TMXTiledMap::initWithTMXFile(const std::string& tmxFile)
{
    TMXMapInfo* info = TMXMapInfo::create(tmxFile);  // warns when it fails
    if (!info) return false;
    // Set before anything else, because loadTilesetPictures and the getters read through mapInfo_.
    // A failed load has already returned and leaves it unchanged.
    mapInfo_ = info;
    // Comes before the layers are built, so the tileset passed to TMXLayer::create already has its
    // texture.
    loadTilesetPictures();

    const Size tileSize = info->getTileSize();
    const Size mapSize = info->getMapSize();
    // A map of 20 by 15 tiles, each 32 by 32 pixels, gets a content size of 640 by 480.
    setContentSize(Size(mapSize.width * tileSize.width, mapSize.height * tileSize.height));
    int zOrder = 0;
    for (const TMXLayerInfo& layerInfo : info->getLayers()) {
        const TMXTilesetInfo* tileset = nullptr;
        // A layer is given one tileset, that of its first tile with a match. Empty cells (0) yield
        // null and are passed over; a layer of nothing but empty cells gets a null tileset.
        for (std::uint32_t gid : layerInfo.tiles) {
            if ((tileset = getTilesetForGID(gid)) != nullptr) break;
        }
        TMXLayer* layer = TMXLayer::create(layerInfo, tileset, tileSize);
        layers_.pushBack(layer);
        addChild(layer, zOrder++);
    }
    return true;
}

void TMXTiledMap::loadTilesetPictures()
{
    FileUtils& files = FileUtils::getInstance();
    // Keeps each name once, in the order first met, since tilesets and tiles may share a picture.
    auto noteMissing = [this](const std::string& picture) {
        if (std::find(missingPictures_.begin(), missingPictures_.end(), picture) == missingPictures_.end()) {
            missingPictures_.push_back(picture);
        }
    };
    for (TMXTilesetInfo& tileset : mapInfo_->getTilesets()) {
        if (!tileset.imageSource.empty()) {
            // An empty path means the file was not found. Testing it first keeps missing pictures
            // out of addImage, so they end up in the one warning below.
            if (files.fullPathForFilename(tileset.imageSource).empty()) {
                noteMissing(tileset.imageSource);
            } else {
                tileset.texture = TextureCache::getInstance()->addImage(tileset.imageSource);  // warns if unreadable
            }
        }
        // Single-tile pictures are just checked for existence here; no texture is loaded for them.
        for (const auto& [id, picture] : tileset.tileImages) {
            if (files.fullPathForFilename(picture).empty()) noteMissing(picture);
        }
    }
    if (missingPictures_.empty()) return;
    std::string line =
        "TMX map '" + getTMXFileName() + "': missing tileset picture" + (missingPictures_.size() > 1 ? "s " : " ");
    for (std::size_t i = 0; i < missingPictures_.size() && i < kPicturesNamedInWarning; ++i) {
        line += (i ? ", '" : "'") + missingPictures_[i] + "'";
    }
    // With 10 missing pictures the line names 8 and ends in "and 2 more".
    if (missingPictures_.size() > kPicturesNamedInWarning) {
        line += " and " + std::to_string(missingPictures_.size() - kPicturesNamedInWarning) + " more";
    }
    logWarning(line + " (the map loads without them)");
}

TMXLayer* TMXTiledMap::getLayer(const std::string& name) const
{
    for (TMXLayer* layer : layers_) {
        if (layer->getLayerName() == name) return layer;
    }
    return nullptr;
}

TMXObjectGroup* TMXTiledMap::getObjectGroup(const std::string& name) const
{
    for (TMXObjectGroup* group : getObjectGroups()) {
        if (group->getGroupName() == name) return group;
    }
    return nullptr;
}

const TMXDictionary* TMXTiledMap::getPropertiesForGID(std::uint32_t gid) const
{
    const auto& properties = mapInfo_->getTileProperties();
    // The flip flags are masked off first: 0x80000005 looks up tile 5. The pointer returned leads
    // into mapInfo_'s table.
    auto found = properties.find(gid & TMX_TILE_GID_MASK);
    return found == properties.end() ? nullptr : &found->second;
}

const TMXTilesetInfo* TMXTiledMap::getTilesetForGID(std::uint32_t gid) const
{
    gid &= TMX_TILE_GID_MASK;
    if (gid == 0) return nullptr;
    const TMXTilesetInfo* best = nullptr;
    // Picks the highest firstGid not above the id, whatever order the tilesets come in. With
    // firstGids 1 and 101, id 50 gives the first and 150 the second. There is no upper bound, so
    // an id past the last tileset's tiles still gets that tileset.
    for (const TMXTilesetInfo& tileset : getTilesets()) {
        if (tileset.firstGid <= gid && (!best || tileset.firstGid > best->firstGid)) best = &tileset;
    }
    return best;
}

}  // namespace platform
