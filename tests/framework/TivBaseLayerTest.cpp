// The base layer: the visible area it notes once, and the texture key every new screen hands to
// the texture loader again.
#include "framework/TivBaseLayer.h"
#include "framework/TivScrollView.h"

#include "platform/base/AutoreleasePool.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/textures/TextureCipher.h"

#include <gtest/gtest.h>

namespace {

using korvanel::TivBaseLayer;

class TivBaseLayerTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        platform::Director::reset();
        platform::AutoreleasePool::shared().drain();
    }
    static std::array<std::uint32_t, 4> loaderKey()
    {
        const platform::TextureKey key = platform::currentTextureKey();
        return {key.parts[0], key.parts[1], key.parts[2], key.parts[3]};
    }
};

TEST_F(TivBaseLayerTest, ANewLayerHandsTheStoredKeyToTheLoaderAgain)
{
    // Before the game hands its key over, a screen hands zero parts.
    for (int part = 0; part < 4; ++part) platform::setTextureKeyPart(part, 0xdead);
    ASSERT_NE(TivBaseLayer::create(), nullptr);
    EXPECT_EQ(loaderKey(), (std::array<std::uint32_t, 4>{0, 0, 0, 0}));

    TivBaseLayer::initKeyPart(11, 22, 33, 44);
    EXPECT_EQ(loaderKey(), (std::array<std::uint32_t, 4>{11, 22, 33, 44}));
    // Someone else set another key meanwhile: the next screen puts the game's back.
    for (int part = 0; part < 4; ++part) platform::setTextureKeyPart(part, 7);
    ASSERT_NE(TivBaseLayer::create(), nullptr);
    EXPECT_EQ(loaderKey(), (std::array<std::uint32_t, 4>{11, 22, 33, 44}));
}

TEST_F(TivBaseLayerTest, TheVisibleAreaIsTakenOnceAtInitialisation)
{
    platform::Director* director = platform::Director::getInstance();
    // A 4:3 screen shows the whole design area with bars: the visible area is the design area.
    // 960 × 640 fills the screen and crops the sides: 768 × 512 from x = 64.
    director->setDesignResolution({896, 512}, platform::FitPolicy::NO_BORDER);
    director->setScreenSize({960, 640});
    TivBaseLayer* layer = TivBaseLayer::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getVisibleSize(), (platform::Size{768, 512}));
    EXPECT_EQ(layer->getVisibleOrigin(), (platform::Vec2{64, 0}));
    EXPECT_EQ(layer->getVisibleCenter(), (platform::Vec2{448, 256}));

    director->setScreenSize({896, 512});
    EXPECT_EQ(layer->getVisibleSize(), (platform::Size{768, 512})) << "a layer does not follow later changes";
    EXPECT_EQ(TivBaseLayer::create()->getVisibleSize(), (platform::Size{896, 512}));
}

TEST_F(TivBaseLayerTest, TheScrollViewScrollsOverItsContainersWholeStrip)
{
    platform::Node* strip = platform::Node::create();
    strip->setContentSize({896 * 4, 512});
    korvanel::TivScrollView* view = korvanel::TivScrollView::create({896, 512}, strip);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getContainer(), strip);
    EXPECT_EQ(view->minContainerOffset().x, -896 * 3);
    EXPECT_EQ(view->getViewSize(), (platform::Size{896, 512}));
}

}  // namespace
