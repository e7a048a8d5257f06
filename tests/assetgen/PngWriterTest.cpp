// The generator's PNG writer: an independent decoder reads back exactly the picture drawn.
#include "PngWriter.h"

#include "assetgen/support/DecodedPicture.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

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

// Rows built so that each of the five row filters predicts one of them exactly: the writer must
// choose each filter somewhere, and every one must decode back to the same bytes.
TEST(PngWriter, EachRowFilterIsChosenWhereItFitsAndDecodesBack)
{
    constexpr int kWidth = 9, kHeight = 8;
    std::vector<std::array<std::uint8_t, 4 * kWidth>> rows(kHeight);
    std::uint32_t seed = 12345;
    auto noise = [&](auto& row) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            seed = seed * 1103515245u + 12345u;
            row[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(seed >> 16);
        }
    };
    // Each byte as `predict` would guess it from its neighbours, the first pixel's colour lifted by
    // `lift`.
    auto predicted = [](auto& row, const auto& up, auto predict, int lift = 0) {
        for (std::size_t i = 0; i < row.size(); ++i) {
            const int a = i >= 4 ? row[i - 4] : 0, c = i >= 4 ? up[i - 4] : 0;
            row[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(predict(a, up[i], c) + (i < 4 ? lift : 0));
        }
    };
    noise(rows[0]);
    rows[1] = rows[0];                                             // up
    predicted(rows[2], rows[1], [](int, int, int) { return 3; });  // sub: one flat colour
    noise(rows[3]);
    predicted(rows[4], rows[3], [](int a, int b, int) { return (a + b) / 2; });  // average
    // Below a staircase, a row whose first pixel is lifted off the one above: paeth carries that
    // pixel along the flat steps, which no other filter predicts.
    for (std::size_t i = 0; i < rows[5].size(); ++i) rows[5][i] = i % 4 == 3 ? 255 : 20 + 30 * (i / 12) + 7 * (i % 4);
    predicted(
        rows[6], rows[5],
        [](int a, int b, int c) {
            const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
            return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
        },
        40);
    rows[7].fill(0);  // fully transparent: none

    Image image(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const std::uint8_t* p = &rows[y][x * 4];
            image.at(x, y) = static_cast<std::uint32_t>(p[3]) << 24 | p[0] << 16 | p[1] << 8 | p[2];
        }
    }
    const std::vector<std::uint8_t> png = assetgen::encodePng(image);
    const auto decoded = assetgen_test::decodePicture(png);
    ASSERT_TRUE(decoded.has_value());
    for (int y = 0; y < kHeight; ++y) {
        EXPECT_TRUE(std::equal(rows[y].begin(), rows[y].end(), decoded->pixel(0, y))) << "row " << y;
    }

    // The IDAT chunk follows the 8-byte signature and the 25-byte IHDR chunk.
    const std::size_t at = 8 + 25;
    ASSERT_EQ(std::string(png.begin() + at + 4, png.begin() + at + 8), "IDAT");
    const uLong length = static_cast<uLong>(png[at]) << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3];
    std::vector<std::uint8_t> filtered((4 * kWidth + 1) * kHeight);
    uLongf size = filtered.size();
    ASSERT_EQ(uncompress(filtered.data(), &size, &png[at + 8], length), Z_OK);
    ASSERT_EQ(size, filtered.size());
    std::set<int> chosen;
    for (int y = 0; y < kHeight; ++y) chosen.insert(filtered[y * (4 * kWidth + 1)]);
    EXPECT_EQ(chosen, (std::set<int>{0, 1, 2, 3, 4}));
}

}  // namespace
