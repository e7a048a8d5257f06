// The generator's PNG writer: an independent decoder reads back exactly the picture drawn.
#include "PngWriter.h"

#include "assetgen/support/DecodedPicture.h"

#include <gtest/gtest.h>

namespace {

using assetgen::Image;

// Premultiplied ARGB from straight components.
std::uint32_t premultiplied(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a)
{
    return a << 24 | (r * a / 255) << 16 | (g * a / 255) << 8 | (b * a / 255);
}

TEST(PngWriter, DecoderReadsBackEveryPixelIncludingHalfTransparentOnes)
{
    Image image(7, 5);  // odd sizes catch row-stride mistakes
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t a = (x == 0) ? 0 : (x == 1 ? 128 : 255);
            image.at(x, y) = premultiplied(40 * x, 50 * y, 200, a);
        }
    }
    const auto decoded = assetgen_test::decodePicture(assetgen::encodePng(image));
    ASSERT_TRUE(decoded.has_value());
    ASSERT_EQ(decoded->width, 7);
    ASSERT_EQ(decoded->height, 5);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = decoded->pixel(x, y);
            const int a = (x == 0) ? 0 : (x == 1 ? 128 : 255);
            EXPECT_EQ(p[3], a) << x << "," << y;
            if (a == 255) {
                EXPECT_EQ(p[0], 40 * x);
                EXPECT_EQ(p[1], 50 * y);
                EXPECT_EQ(p[2], 200);
            } else if (a == 128) {
                // Premultiplying loses at most a step or two of precision at half alpha.
                EXPECT_NEAR(p[0], 40 * x, 2);
                EXPECT_NEAR(p[1], 50 * y, 2);
                EXPECT_NEAR(p[2], 200, 2);
            }
        }
    }
}

TEST(PngWriter, SamePictureGivesSameBytesAndCarriesNoTimestamp)
{
    Image image(16, 16);
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = 0xff000000u | static_cast<std::uint32_t>(i * 977);
    const std::vector<std::uint8_t> first = assetgen::encodePng(image);
    EXPECT_EQ(first, assetgen::encodePng(image));
    const std::string bytes(first.begin(), first.end());
    EXPECT_EQ(bytes.find("tIME"), std::string::npos);
    EXPECT_EQ(bytes.find("tEXt"), std::string::npos);
}

}  // namespace
