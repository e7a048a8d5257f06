// Fuzz target: a ".plist" atlas, read into the frame cache against a small texture of known
// pixels, and its first frames drawn as sprites offscreen (plain, scaled and turned).
#include "FuzzScratch.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Screenshot.h"
#include "platform/render/TexturePixels.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/sprites/PlistValue.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "platform/sprites/Texture.h"

#include <string_view>

using namespace platform;

namespace {

// This limits the frames tried, not the sprites made: a frame whose name gives no sprite still
// uses up one of the eight places.
constexpr std::size_t kMostSpritesDrawn = 8;

Texture* atlasTexture()
{
    // The static reference keeps the texture alive across inputs, although the autorelease pool is
    // drained after each one.
    static RefPtr<Texture> texture;
    if (!texture) {
        texture = Texture::create("fuzz-atlas", 64, 32);
        auto pixels = std::make_shared<PixelImage>(64, 32);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 64; ++x) {
                // Red and green together identify the place a pixel came from, and neither
                // overflows its byte: x * 4 ends at 252 and y * 8 at 248. Alpha runs from 0 to 94.
                pixels->setPixel(x, y, {std::uint8_t(x * 4), std::uint8_t(y * 8), 90, std::uint8_t(x + y)});
            }
        }
        TexturePixels::set(texture.get(), pixels);
    }
    return texture.get();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    LogCapture quiet;
    const std::string path = fuzzsupport::writeScratchFile("atlas.plist", data, size);
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    if (cache->addSpriteFramesWithFile(path, atlasTexture())) {
        // The frame names, from the same reader the cache used.
        std::string error;
        // The view borrows the input, which has no terminating zero, so the size must go with it.
        auto root = PlistValue::parse(std::string_view(reinterpret_cast<const char*>(data), size), &error);
        auto atlas = root ? SpriteAtlas::read(*root, &error) : std::nullopt;
        if (atlas) {
            Scene* scene = Scene::create();
            std::size_t drawn = 0;
            for (const AtlasFrame& frame : atlas->frames) {
                if (drawn++ == kMostSpritesDrawn) break;
                Sprite* sprite = Sprite::createWithSpriteFrameName(frame.name);
                if (!sprite) continue;
                // The count has already gone up, so it runs from 1 to 8 here and x from 17.5 to
                // 66.5, just past the right edge of the 64-pixel picture. Sprite 1 is only turned,
                // 2 is plain, 3 is scaled and turned, and 6 is only scaled.
                sprite->setPosition(Vec2(10.5f + 7 * drawn, 20));
                sprite->setScale(drawn % 3 == 0 ? 1.5f : 1);
                sprite->setRotation(drawn % 2 == 0 ? 0 : 30);
                scene->addChild(sprite);
            }
            (void)renderOffscreen(scene, 64, 48);
        }
    }
    // The frame cache and the Director are shared by the whole process. Clearing them on every
    // path keeps one input's frames from answering the next input's lookups, so a failing input
    // can be replayed alone.
    cache->removeAllSpriteFrames();
    Director::reset();
    AutoreleasePool::shared().drain();
    return 0;
}
