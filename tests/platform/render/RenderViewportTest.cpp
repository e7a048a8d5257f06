// Screens of other shapes: the design area letterboxed on a 4:3 screen, cropped on a 21:9 one.
#include "platform/base/AutoreleasePool.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/ui/LayerColor.h"
#include "platform/window/ScreenFit.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};

class RenderViewportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Director::reset();
        scene = Scene::create();
        // Red design area with a green square in its lower-left and a blue one in its upper-right corner.
        scene->addChild(LayerColor::create(kRed));
        scene->addChild(LayerColor::create(kGreen, 16, 16));
        LayerColor* corner = LayerColor::create(kBlue, 16, 16);
        corner->setPosition(880, 496);
        scene->addChild(corner);
    }
    void TearDown() override
    {
        Director::reset();
        AutoreleasePool::shared().drain();
    }

    // The screen pixel (rows from the top) where a design point lands under the director's viewport.
    static std::pair<int, int> screenPixelOf(Vec2 design, Size screen)
    {
        const Viewport& viewport = Director::getInstance()->getViewport();
        float x = viewport.offset.x + design.x * viewport.scale;
        float y = screen.height - (viewport.offset.y + design.y * viewport.scale);
        return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
    }

    Scene* scene = nullptr;
};

TEST_F(RenderViewportTest, FourByThreeShowsAllWithBlackBarsAboveAndBelow)
{
    Size screen(1024, 768);
    applyScreenSize(*Director::getInstance(), screen);
    ASSERT_EQ(Director::getInstance()->getFitPolicy(), FitPolicy::SHOW_ALL);
    auto image = renderOffscreen(scene, 1024, 768);
    ASSERT_TRUE(image);
    // 896 × 512 scaled by 1024 / 896 is 1024 × 585: bars of 91 pixels above and below.
    EXPECT_EQ(image->pixel(512, 45), kBlack);
    EXPECT_EQ(image->pixel(512, 722), kBlack);
    EXPECT_EQ(image->pixel(512, 89), kBlack);
    EXPECT_EQ(image->pixel(512, 94), kRed);
    EXPECT_EQ(image->pixel(512, 674), kRed);
    EXPECT_EQ(image->pixel(512, 678), kBlack);
    // The corners of the design area sit at the corners of the picture between the bars.
    EXPECT_EQ(image->pixel(2, 674), kGreen);
    EXPECT_EQ(image->pixel(1021, 94), kBlue);
    auto [x, y] = screenPixelOf({8, 8}, screen);
    EXPECT_EQ(image->pixel(x, y), kGreen);
}

TEST_F(RenderViewportTest, TwentyOneByNineFillsTheScreenAndCropsTopAndBottom)
{
    Size screen(1260, 540);
    applyScreenSize(*Director::getInstance(), screen);
    ASSERT_EQ(Director::getInstance()->getFitPolicy(), FitPolicy::NO_BORDER);
    Director* director = Director::getInstance();
    // Scale 1260 / 896: the visible area is the full width and the middle 384 design rows.
    EXPECT_FLOAT_EQ(director->getVisibleSize().width, 896);
    EXPECT_NEAR(director->getVisibleSize().height, 384, 0.01);
    EXPECT_NEAR(director->getVisibleOrigin().y, 64, 0.01);
    auto image = renderOffscreen(scene, 1260, 540);
    ASSERT_TRUE(image);
    // No bars anywhere, and the cropped corner squares are out of sight.
    for (auto [x, y] :
         {std::pair{0, 0}, std::pair{1259, 0}, std::pair{0, 539}, std::pair{1259, 539}, std::pair{630, 270}}) {
        EXPECT_EQ(image->pixel(x, y), kRed) << x << "," << y;
    }
    // The visible origin is the screen's lower-left pixel.
    LayerColor* marker = LayerColor::create(kGreen, 4, 4);
    marker->setPosition(director->getVisibleOrigin());
    scene->addChild(marker);
    image = renderOffscreen(scene, 1260, 540);
    EXPECT_EQ(image->pixel(1, 538), kGreen);
    EXPECT_EQ(image->pixel(8, 538), kRed);
}

TEST_F(RenderViewportTest, ShowAllOnATallScreenPutsBarsLeftAndRight)
{
    // Wider design area than the screen's shape allows on the other axis: bars at the sides.
    Director::getInstance()->setDesignResolution({896, 512}, FitPolicy::SHOW_ALL);
    Director::getInstance()->setScreenSize({1200, 512});
    auto image = renderOffscreen(scene, 1200, 512);
    EXPECT_EQ(image->pixel(100, 256), kBlack);
    EXPECT_EQ(image->pixel(160, 256), kRed);
    EXPECT_EQ(image->pixel(1040, 256), kRed);
    EXPECT_EQ(image->pixel(1100, 256), kBlack);
}

}  // namespace
