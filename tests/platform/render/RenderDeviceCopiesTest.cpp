// The window's renderer keeps the only copy of the game's pictures on its device: a picture read
// from a file gives its pixels up once uploaded, still draws, and is read again once the device
// has gone; pictures made at run time keep theirs.
#include "platform/base/AutoreleasePool.h"
#include "platform/files/FileUtils.h"
#include "platform/render/PixelImage.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/TexturePixels.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/Texture.h"
#include "platform/sprites/TextureCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

using namespace platform;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};

class RenderDeviceCopiesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Director::reset();
        Director::getInstance()->setDesignResolution({64, 32}, FitPolicy::SHOW_ALL);
        Director::getInstance()->setScreenSize({64, 32});
        surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(surface, nullptr);
        sdl = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(sdl, nullptr) << SDL_GetError();
        texture = TextureCache::getInstance()->addImage(VANTROBEL_FIXTURES "/render/quadrants.png");
        ASSERT_NE(texture, nullptr);
        scene = Scene::create();
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setAnchorPoint({0, 0});
        scene->addChild(sprite);
    }
    void TearDown() override
    {
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
        TextureCache::getInstance()->removeAllTextures();
        Director::reset();
        AutoreleasePool::shared().drain();
    }

    // The top left pixel of the surface the renderer drew on.
    Color4B topLeft() const
    {
        const auto* p = static_cast<const std::uint8_t*>(surface->pixels);
        return {p[0], p[1], p[2], p[3]};
    }

    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    Texture* texture = nullptr;
    Scene* scene = nullptr;
};

TEST_F(RenderDeviceCopiesTest, FilePictureGivesItsPixelsUpAndStillDrawsFrameAfterFrame)
{
    auto renderer = std::make_unique<SdlRenderer>(sdl, true);
    renderer->drawScene(scene);
    const PixelImage* image = TexturePixels::of(texture);
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->hasPixels()) << "the device copy is the only one";
    EXPECT_EQ(image->width(), 64);
    SDL_FillRect(surface, nullptr, 0);
    renderer->drawScene(scene);
    EXPECT_EQ(TexturePixels::of(texture), image) << "not decoded again while the device holds it";
    EXPECT_EQ(topLeft(), kRed) << "the second frame draws from the device copy";

    renderer.reset();
    const PixelImage* again = TexturePixels::of(texture);
    ASSERT_NE(again, nullptr);
    ASSERT_TRUE(again->hasPixels()) << "read again once the device has gone";
    EXPECT_EQ(again->pixel(0, 0), kRed);
}

TEST_F(RenderDeviceCopiesTest, EveryPictureKeepsItsPixelsUnlessReadFromAFileForTheWindowsRenderer)
{
    // As a label's: drawn at run time, it may change and be uploaded again.
    auto made = std::make_shared<PixelImage>(4, 4, kRed);
    Texture* drawn = Texture::create("made at run time", 4, 4);
    TexturePixels::set(drawn, made);
    scene->addChild(Sprite::createWithTexture(drawn));
    for (const bool keepOnlyDeviceCopies : {false, true}) {
        SCOPED_TRACE(keepOnlyDeviceCopies ? "the window's renderer" : "a renderer keeping no copy of its own");
        SdlRenderer renderer(sdl, keepOnlyDeviceCopies);
        renderer.drawScene(scene);
        EXPECT_EQ(TexturePixels::of(texture)->hasPixels(), !keepOnlyDeviceCopies);
        EXPECT_TRUE(made->hasPixels());
    }
}

}  // namespace
