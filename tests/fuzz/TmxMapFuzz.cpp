// Fuzz target: a TMX map file, read, built into a tile map and (when small) drawn offscreen. Its
// external tilesets and pictures are the test fixtures', reached through links beside the map.
#include "FuzzScratch.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/sprites/TextureCache.h"
#include "platform/tmx/TMXLayer.h"
#include "platform/tmx/TMXMapInfo.h"
#include "platform/tmx/TMXTiledMap.h"

#include <cmath>
#include <filesystem>

using namespace platform;

namespace {

// Maps with more tiles than this are read and built but not drawn, to keep each run short.
constexpr float kMostTilesDrawn = 4096;

void linkFixtures()
{
    static bool linked = false;
    if (linked) return;
    linked = true;
    const std::filesystem::path fixtures = std::filesystem::path(VANTROBEL_FIXTURES) / "tmx";
    for (const char* name : {"battle.tsx", "broken.tsx", "tiles.png"}) {
        std::error_code ignored;
        std::filesystem::create_symlink(fixtures / name, fuzzsupport::scratchFolder() / name, ignored);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    linkFixtures();
    LogCapture quiet;
    const std::string path = fuzzsupport::writeScratchFile("map.tmx", data, size);
    {
        std::string error;
        TMXMapInfo* info = TMXMapInfo::create(path, &error);
        if (!info) return 0;
    }
    if (TMXTiledMap* map = TMXTiledMap::create(path)) {
        float tiles = 0;
        for (TMXLayer* layer : map->getLayers()) {
            const Size size = layer->getLayerSize();
            tiles += size.width * size.height;
            for (Vec2 at : {Vec2(0, 0), Vec2(size.width - 1, size.height - 1), Vec2(size.width, 0), Vec2(-1, 2),
                            Vec2(1e30f, 1), Vec2(NAN, 0)}) {
                layer->setTileGID(layer->getTileGIDAt(at), at);
                (void)layer->getPositionAt(at);
            }
        }
        for (const TMXTilesetInfo& tileset : map->getTilesets()) (void)tileset.getRectForGID(tileset.firstGid + 3);
        if (tiles <= kMostTilesDrawn) {
            Scene* scene = Scene::create();
            scene->addChild(map);
            (void)renderOffscreen(scene, 96, 64);
        }
    }
    TextureCache::getInstance()->removeAllTextures();
    Director::reset();
    AutoreleasePool::shared().drain();
    return 0;
}
