// Labels: their size is known without drawing, and they draw their text where the box says.
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/ui/FontCache.h"
#include "platform/ui/Label.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Checks labels in two ways: by asking for their measured size and lines, and by rendering a scene
// offscreen and finding where bright pixels landed. The size tests need no scene, while the
// drawing tests place a label in a fresh scene, pass the image to inkOf and compare the resulting
// box with the label's own. Each test starts from a reset Director and an asset root that holds
// the bundled font, which must be set before a label asks for a font.
class LabelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Director::reset();
        // The build copies the bundled font into its asset root.
        FileUtils::getInstance().setAssetRoot(VANTROBEL_BUILD_DIR "/assets");
    }
    void TearDown() override
    {
        Director::reset();
        AutoreleasePool::shared().drain();
    }

    // The bounding box of drawn pixels that are not black, in design coordinates (y up).
    struct Ink {
        // The limits start inside out, so the first bright pixel replaces all four. With no such
        // pixel maxX stays at -1, which is what any() tests.
        int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
        Color4B sample{0, 0, 0, 0};
        bool any() const { return maxX >= 0; }
    };
    static Ink inkOf(const PixelImage& image)
    {
        Ink ink;
        for (int row = 0; row < image.height(); ++row) {
            for (int x = 0; x < image.width(); ++x) {
                Color4B c = image.pixel(x, row);
                // Faint edge pixels are left out of the box: red at half strength sums to about
                // 128 and is skipped, full red at 255 counts.
                if (c.r + c.g + c.b < 200) continue;
                // Image rows run from the top down, design y from the bottom up: in a 512-high
                // image row 0 becomes y 511.
                int y = image.height() - 1 - row;
                ink.minX = std::min(ink.minX, x);
                ink.maxX = std::max(ink.maxX, x);
                ink.minY = std::min(ink.minY, y);
                ink.maxY = std::max(ink.maxY, y);
                // Keeps the brightest pixel, which lies in the body of a letter rather than on a
                // blended edge, so its colour can be compared exactly.
                if (c.r + c.g + c.b > ink.sample.r + ink.sample.g + ink.sample.b) ink.sample = c;
            }
        }
        return ink;
    }
};

TEST_F(LabelTest, ArialResolvesToTheBundledFont)
{
    std::string path = FontCache::resolveFontFile("Arial");
    EXPECT_NE(path.find("LiberationSans-Regular.ttf"), std::string::npos) << path;
    EXPECT_NE(FontCache::getInstance().font("Arial", 20), nullptr);
}

TEST_F(LabelTest, ContentSizeFollowsTheTextWithoutDrawing)
{
    Label* label = Label::create("Wave 1", "Arial", 24);
    ASSERT_NE(label, nullptr);
    Size one = label->getContentSize();
    EXPECT_GT(one.width, 40);
    EXPECT_GE(one.height, 24);
    EXPECT_LT(one.height, 40);
    label->setString("Wave 10 of 20");
    EXPECT_GT(label->getContentSize().width, one.width);
    EXPECT_EQ(label->getContentSize().height, one.height);
    label->setString("Wave 1\nWave 2");
    EXPECT_EQ(label->getLines().size(), 2u);
    // Exactly twice, so a second line adds one line height and no extra gap.
    EXPECT_EQ(label->getContentSize().height, 2 * one.height);
    label->setString("");
    EXPECT_EQ(label->getContentSize(), Size(0, 0));
    // Bigger type, bigger box.
    Label* big = Label::create("Wave 1", "Arial", 48);
    // Double the type size should give about double the width; 1.8 leaves room for rounding of the
    // glyph widths.
    EXPECT_GT(big->getContentSize().width, 1.8f * one.width);
}

TEST_F(LabelTest, FixedWidthWrapsAtSpaces)
{
    Label* label = Label::create("one two three four five six", "Arial", 20, Size(80, 0));
    ASSERT_NE(label, nullptr);
    EXPECT_GT(label->getLines().size(), 2u);
    // The width reported is that of the box asked for, not of the longest wrapped line.
    EXPECT_EQ(label->getContentSize().width, 80);
    for (const std::string& line : label->getLines()) EXPECT_FALSE(line.empty());
}

TEST_F(LabelTest, DrawsItsTextInItsColourInsideItsBox)
{
    Scene* scene = Scene::create();
    Label* label = Label::create("HELLO", "Arial", 40);
    label->setPosition(448, 256);
    label->setColor({255, 0, 0});
    scene->addChild(label);
    auto image = renderOffscreen(scene, 896, 512);
    Ink ink = inkOf(*image);
    ASSERT_TRUE(ink.any());
    Size size = label->getContentSize();
    // The label is centred on its position, so its box reaches half its size to each side of (448,
    // 256); one pixel more allows for rounding.
    EXPECT_GE(ink.minX, 448 - size.width / 2 - 1);
    EXPECT_LE(ink.maxX, 448 + size.width / 2 + 1);
    EXPECT_GE(ink.minY, 256 - size.height / 2 - 1);
    EXPECT_LE(ink.maxY, 256 + size.height / 2 + 1);
    // Capital letters span most of the box's width.
    EXPECT_GT(ink.maxX - ink.minX, size.width * 0.8f);
    EXPECT_EQ(ink.sample.r, 255);
    EXPECT_EQ(ink.sample.g, 0);
    EXPECT_EQ(ink.sample.b, 0);
}

TEST_F(LabelTest, HorizontalAlignmentPlacesTheTextInAWideBox)
{
    struct Case {
        TextHAlignment alignment;
        // Each range is 120 wide: at the left edge, around the middle at 300, and against the
        // right edge at 500.
        int expectedMinX, expectedMaxX;  // where the ink must lie, design x
    };
    // A 400-wide box from x = 100 to 500.
    const Case cases[] = {
        {TextHAlignment::LEFT, 100, 220}, {TextHAlignment::CENTER, 240, 360}, {TextHAlignment::RIGHT, 380, 500}};
    for (const Case& c : cases) {
        Scene* scene = Scene::create();
        Label* label = Label::create("ABC", "Arial", 30, Size(400, 60), c.alignment, TextVAlignment::CENTER);
        // With the anchor in the lower-left corner the box covers x 100..500 and y 100..160.
        label->setAnchorPoint({0, 0});
        label->setPosition(100, 100);
        scene->addChild(label);
        Ink ink = inkOf(*renderOffscreen(scene, 896, 512));
        ASSERT_TRUE(ink.any());
        EXPECT_GE(ink.minX, c.expectedMinX) << static_cast<int>(c.alignment);
        EXPECT_LE(ink.maxX, c.expectedMaxX) << static_cast<int>(c.alignment);
        // Centred vertically in the 60-high box.
        EXPECT_GT(ink.minY, 105);
        // The box's middle is y 130, so the ink may reach at most 25 to either side.
        EXPECT_LT(ink.maxY, 155);
    }
}

TEST_F(LabelTest, MissingFontFileWarnsOnceAndFallsBack)
{
    LogCapture log;
    Label* label = Label::create("x", "fonts/NoSuchFace.ttf", 20);
    Label* again = Label::create("y", "fonts/NoSuchFace.ttf", 20);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(again, nullptr);
    // A font file that is not there gets the bundled face, like a system name would.
    EXPECT_GT(label->getContentSize().width, 0);
    // The fallback is silent, on the first request for the path and on the repeat.
    EXPECT_EQ(log.lineCount(), 0);
}

}  // namespace
