// The border check: art touching its frame's edge with opaque pixels is a generator error.
#include "FrameCheck.h"

#include <gtest/gtest.h>

namespace {

using assetgen::Image;

TEST(FrameCheck, FindsOpaquePixelsOnEachEdgeOnly)
{
    struct Case {
        const char* what;
        int x, y;
        std::uint32_t pixel;
        const char* expected;
    };
    // The picture is 8 by 6, so its edges are columns 0 and 7 and rows 0 and 5. The last two cases
    // pin the threshold: alpha 0x80 is reported and 0x7f is not.
    const Case cases[] = {
        {"inside", 3, 2, 0xff102030u, ""},
        {"top edge", 4, 0, 0xff102030u, "4,0"},
        {"bottom edge", 2, 5, 0xff102030u, "2,5"},
        {"left edge", 0, 3, 0xff102030u, "0,3"},
        {"right edge", 7, 1, 0xff102030u, "7,1"},
        {"corner", 7, 5, 0xff102030u, "7,5"},
        {"half opaque on the edge", 0, 2, 0x80101010u, "0,2"},
        {"faint glow on the edge", 0, 2, 0x7f101010u, ""},
    };
    for (const Case& c : cases) {
        // A new picture for each case leaves the pixel under test as the only one set.
        Image picture(8, 6);
        picture.at(c.x, c.y) = c.pixel;
        EXPECT_EQ(assetgen::firstOpaqueBorderPixel(picture), c.expected) << c.what;
    }
}

TEST(FrameCheck, AFrameCutOffAtItsBorderFailsTheRunButIsStillAdded)
{
    assetgen::AssetSink sink("", platform::TextureKey{}, false);
    assetgen::Atlas atlas("test.png");
    Image clear(6, 6);
    clear.at(2, 2) = 0xffffffffu;
    assetgen::addFramed(sink, atlas, "clear.png", clear);
    // Both frames go to the same sink, so this must be checked before the cut one is added; it
    // shows that the clear frame caused no failure.
    EXPECT_TRUE(sink.ok());

    Image cut(6, 6);
    // Column 5 is the last of six, so this pixel lies on the right edge.
    cut.at(5, 3) = 0xffffffffu;
    testing::internal::CaptureStderr();
    assetgen::addFramed(sink, atlas, "cut.png", cut);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(sink.ok());
    EXPECT_NE(message.find("'cut.png'"), std::string::npos) << message;
    EXPECT_NE(message.find("5,3"), std::string::npos) << message;
    EXPECT_TRUE(atlas.has("cut.png"));
}

}  // namespace
