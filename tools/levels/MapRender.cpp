// Drawing levels offscreen through the platform.
#include "MapRender.h"

#include "LevelMap.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "platform/tmx/TMXTiledMap.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayerColor.h"
#include "presentation/GameTextureKey.h"

namespace levels {

namespace {

// Builds a node tree for one level and renders it offscreen, either at full map size or shrunk
// onto a framed card. levelNode loads the tiles and stands the obstacles, crop and sign on them,
// and draw sets the design size, renders and drains the autorelease pool. A scene must therefore
// be complete before draw and left alone after it; only the returned image is kept. Failures come
// back as null or false with a message in `error`.
constexpr platform::Size kMapPixels{896, 512};
constexpr platform::Size kCard{380, 260};
// The map on the card keeps its 7 : 4 shape; the strip below it carries the map's number.
constexpr float kCardMapWidth = 350;
// The margins follow from the card: 15 + 350 leaves 15 of the 380 on the right, and the map's
// scaled height of 200 above 46 leaves 14 of the 260 at the top.
constexpr float kCardMapLeft = 15, kCardMapBottom = 46;

std::string tmxName(int theme, int map)
{
    return "subject/subject" + std::to_string(theme) + "/tmx/map" + std::to_string(map) + ".tmx";
}

// The map node with the things the battle stands on it, or null with `error`.
platform::Node* levelNode(int theme, int map, bool withUnits, std::string& error)
{
    const std::string file = tmxName(theme, map);
    platform::TMXTiledMap* tiles = platform::TMXTiledMap::create(file);
    if (!tiles) {
        error = file + " does not load";
        return nullptr;
    }
    // create can succeed while a tileset picture is missing, so this is asked separately;
    // otherwise the level would be drawn with tiles lacking.
    if (!tiles->getMissingPictures().empty()) {
        error = file + ": its tileset picture " + tiles->getMissingPictures().front() + " is missing";
        return nullptr;
    }
    std::string readError;
    // The file is read a second time because the obstacles, starts and ends are taken from
    // LevelMap, not from the tile node.
    auto level = readLevelMap(file, readError);
    if (!level) {
        error = readError;
        return nullptr;
    }
    auto* frames = platform::SpriteFrameCache::getInstance();
    const std::string atlas = "subject/subject" + std::to_string(theme) + "/obstacle/obstacle.plist";
    // The atlas must be in the frame cache before the loop below asks for its obstacle frames by
    // name.
    if (!frames->addSpriteFramesWithFile(atlas)) {
        error = atlas + " does not load";
        return nullptr;
    }
    for (const MapObstacle& o : level->obstacles) {
        platform::Sprite* sprite = platform::Sprite::createWithSpriteFrameName(o.type + ".png");
        if (!sprite) continue;  // the validator names unknown kinds
        // The obstacle's position is its bottom-left corner, so the anchor moves there too. The
        // crop and the sign keep their default anchor, as their points are tile centres.
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(o.rect.origin);
        // Of the things added here obstacles have the highest z order, 12, then the crop at 4 and
        // the sign at 1.
        tiles->addChild(sprite, 12);
    }
    if (withUnits) {
        // The result is not looked at: when the crop or the sign cannot be made, the level is
        // still drawn, only without it.
        frames->addSpriteFramesWithFile("gorvo.plist");
        for (const RoadPoint& end : level->ends) {
            if (platform::Sprite* crop = platform::Sprite::createWithSpriteFrameName("gorvo11.png")) {
                crop->setPosition(end.position);
                tiles->addChild(crop, 4);
            }
        }
        for (const RoadPoint& start : level->starts) {
            if (platform::Sprite* sign = platform::Sprite::create("sign.png")) {
                sign->setScale(0.5f);
                sign->setPosition(start.position);
                tiles->addChild(sign, 1);
            }
        }
    }
    return tiles;
}

std::shared_ptr<platform::PixelImage> draw(platform::Scene* scene, platform::Size design, platform::Size pixels)
{
    // The design size belongs to the shared Director and stays set after the call, so each drawing
    // sets its own first. Every caller here passes equal design and pixel sizes, which makes one
    // design unit one pixel.
    platform::Director::getInstance()->setDesignResolution(design, platform::FitPolicy::SHOW_ALL);
    auto image = platform::renderOffscreen(scene, static_cast<int>(pixels.width), static_cast<int>(pixels.height));
    platform::AutoreleasePool::shared().drain();
    return image;
}

}  // namespace

std::shared_ptr<platform::PixelImage> renderLevel(int theme, int map, bool withUnits, std::string& error)
{
    presentation::applyGameTextureKey();
    platform::Scene* scene = platform::Scene::create();
    platform::Node* level = levelNode(theme, map, withUnits, error);
    if (!level) return nullptr;
    scene->addChild(level);
    return draw(scene, kMapPixels, kMapPixels);
}

std::shared_ptr<platform::PixelImage> renderTileLayers(const std::string& tmxFile, std::string& error)
{
    platform::Scene* scene = platform::Scene::create();
    platform::TMXTiledMap* tiles = platform::TMXTiledMap::create(tmxFile);
    if (!tiles) {
        error = tmxFile + " does not load";
        return nullptr;
    }
    scene->addChild(tiles);
    return draw(scene, kMapPixels, kMapPixels);
}

bool writeMapCard(int theme, int map, const std::string& pngPath, std::string& error)
{
    presentation::applyGameTextureKey();
    platform::Scene* scene = platform::Scene::create();
    platform::Node* level = levelNode(theme, map, true, error);
    if (!level) return false;
    static const platform::Color4B kFrames[4] = {
        {92, 150, 60, 255}, {86, 128, 176, 255}, {178, 124, 62, 255}, {108, 124, 214, 255}};
    // Themes count from 1 and the table from 0; theme 5 would take the first colour again.
    const platform::Color4B frame = kFrames[(theme - 1) % 4];
    scene->addChild(platform::LayerColor::create({40, 28, 20, 255}, kCard.width, kCard.height));
    // Six less in each direction and an offset of 3 leave a dark border 3 wide on all sides.
    platform::LayerColor* inner = platform::LayerColor::create(frame, kCard.width - 6, kCard.height - 6);
    inner->setPosition(3, 3);
    scene->addChild(inner);
    // 350 / 896 = 0.390625, so the 512 high map becomes 200 high. The rim is then 354 x 204 at
    // 13,44, showing 2 around the map.
    const float scale = kCardMapWidth / kMapPixels.width;
    platform::LayerColor* rim =
        platform::LayerColor::create({40, 28, 20, 255}, kCardMapWidth + 4, kMapPixels.height * scale + 4);
    rim->setPosition(kCardMapLeft - 2, kCardMapBottom - 2);
    scene->addChild(rim);
    level->setScale(scale);
    level->setPosition(kCardMapLeft, kCardMapBottom);
    // Added after the background, the frame and the rim, which all lie under it.
    scene->addChild(level);
    platform::Label* label = platform::Label::create("Map " + std::to_string(map), "Arial", 26);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(kCard.width / 2, kCardMapBottom / 2);
    scene->addChild(label);
    auto image = draw(scene, kCard, kCard);
    if (!image || !image->savePng(pngPath)) {
        error = "cannot write " + pngPath;
        return false;
    }
    return true;
}

}  // namespace levels
