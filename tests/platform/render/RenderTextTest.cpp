// Text drawn offscreen: at any sub-pixel position a label shows the font renderer's glyphs texel
// for texel, as it does on whole pixels.
#include "platform/base/AutoreleasePool.h"
#include "platform/files/FileUtils.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

class RenderTextTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Director::reset();
        Director::getInstance()->setDesignResolution({320, 80}, FitPolicy::SHOW_ALL);
        // The build copies the bundled font into its asset root.
        FileUtils::getInstance().setAssetRoot(VANTROBEL_BUILD_DIR "/assets");
    }
    void TearDown() override
    {
        Director::reset();
        AutoreleasePool::shared().drain();
    }

    // The text with its bottom-left corner at `corner` (design pixels, y up), alone on black.
    static std::shared_ptr<PixelImage> drawText(const std::string& text, Vec2 corner)
    {
        Scene* scene = Scene::create();
        Label* label = Label::create(text, "Arial", 19);
        label->setAnchorPoint(Vec2(0, 0));
        label->setPosition(corner);
        scene->addChild(label);
        return renderOffscreen(scene, 320, 80);
    }
};

// A centred label of odd width has its left edge on a half pixel; one of odd height its bottom. A
// pixel centre then lies on the border between two texels and takes the one right of and below
// it, so the text is the whole-pixel text moved by half a pixel left and up: the same glyphs.
TEST_F(RenderTextTest, HalfPixelPositionsShowTheSameGlyphs)
{
    const std::string text = "Illumination: lilt, fill, 11 lll";
    auto whole = drawText(text, Vec2(10, 21));
    int ink = 0;
    for (int y = 0; y < whole->height(); ++y) {
        for (int x = 0; x < whole->width(); ++x) ink += whole->pixel(x, y).r != 0;
    }
    ASSERT_GT(ink, 300) << "the font drew no text";
    for (Vec2 corner : {Vec2(10.5f, 21), Vec2(10, 20.5f), Vec2(10.5f, 20.5f)}) {
        SCOPED_TRACE(testing::Message() << "at " << corner.x << ", " << corner.y);
        auto half = drawText(text, corner);
        int differences = 0;
        std::string first;
        for (int y = 0; y < whole->height(); ++y) {
            for (int x = 0; x < whole->width(); ++x) {
                if (whole->pixel(x, y) == half->pixel(x, y)) continue;
                if (differences++ == 0) first = std::to_string(x) + ", " + std::to_string(y);
            }
        }
        EXPECT_EQ(differences, 0) << "of " << ink << " pixels with ink; first at " << first;
    }
}

}  // namespace
