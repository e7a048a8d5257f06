// Palette pictures: the quantiser's colours, the PNG file the game reads them back from, and the
// measure of how far they are from the original.
#include "PalettePng.h"
#include "PaletteQuantiser.h"
#include "PictureDifference.h"
#include "support/Pictures.h"

#include "platform/render/PixelImage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using webassetstest::Picture;

namespace {

// Decodes with the game's own decoder and returns the raw pixel rows. A failed decode records a
// failure and gives an empty vector, so the caller's comparison fails too instead of reading
// through a missing image.
std::vector<std::uint8_t> readBack(const std::vector<std::uint8_t>& png, int width, int height)
{
    std::string problem;
    auto image = platform::PixelImage::decode(png, &problem);
    EXPECT_TRUE(image) << problem;
    if (!image) return {};
    EXPECT_EQ(image->width(), width);
    EXPECT_EQ(image->height(), height);
    // The row length is the image's pitch, so the result equals an RGBA buffer of width × height ×
    // 4 bytes just when rows carry no padding; the callers compare against such buffers.
    return std::vector<std::uint8_t>(image->data(), image->data() + image->pitch() * image->height());
}

TEST(PaletteQuantiser, APictureOfFewColoursKeepsThemExactly)
{
    const Picture p = webassetstest::fewColours();
    const auto picture = webassets::quantise(p.rgba, p.width, p.height);
    // The transparent pixels are one colour, whatever they hid.
    EXPECT_EQ(picture.palette.size(), 5u);
    const auto difference = webassets::compare(p.rgba, webassets::expand(picture), p.width, p.height);
    EXPECT_EQ(difference.maxChannelError, 0);
    // With no error at all the mean squared error is zero, and the signal-to-noise ratio in
    // decibels becomes infinite.
    EXPECT_TRUE(std::isinf(difference.psnrDecibels));
}

TEST(PaletteQuantiser, ARichPictureGetsAtMost256ColoursThatHoldIt)
{
    const Picture p = webassetstest::speckled();
    const auto picture = webassets::quantise(p.rgba, p.width, p.height);
    EXPECT_LE(picture.palette.size(), 256u);
    EXPECT_GT(picture.palette.size(), 200u);  // the colours are spent, not left unused
    const auto difference = webassets::compare(p.rgba, webassets::expand(picture), p.width, p.height);
    // The empty braces stand for the default limits, the same ones the cases further down are
    // judged by.
    EXPECT_TRUE(webassets::holds(difference, {}))
        << difference.maxChannelError << " " << difference.psnrDecibels << " " << difference.worstBlockPsnrDecibels;
    // Some loss must show: if it were zero, the picture would have fitted its palette exactly and
    // this test would not have tried the choosing of colours.
    EXPECT_GT(difference.maxChannelError, 0);
}

// Palette and indices are both compared, so a result with the same colours in another order would
// fail as well.
TEST(PaletteQuantiser, TheSamePictureGivesTheSamePalette)
{
    const Picture p = webassetstest::speckled();
    const auto first = webassets::quantise(p.rgba, p.width, p.height);
    const auto second = webassets::quantise(p.rgba, p.width, p.height);
    EXPECT_EQ(first.palette, second.palette);
    EXPECT_EQ(first.indices, second.indices);
}

TEST(PalettePng, TheGameReadsBackWhatThePaletteShows)
{
    // The noise picture may lose much in its palette, but that does not matter here: the decoded
    // file is compared with the palette's own colours, not with the original.
    for (const Picture& p : {webassetstest::fewColours(), webassetstest::speckled(), webassetstest::noise()}) {
        const auto picture = webassets::quantise(p.rgba, p.width, p.height);
        EXPECT_EQ(readBack(webassets::encodePalettePng(picture), p.width, p.height), webassets::expand(picture))
            << p.width << " x " << p.height;
    }
}

TEST(PalettePng, AnOpaquePaletteHasNoTransparencyChunk)
{
    // Palette entries are written 0xRRGGBBAA: 0xff0000ff is read back below as 255, 0, 0, 255.
    // Both entries have alpha 255, which is what makes the chunk unnecessary.
    webassets::PalettePicture opaque{2, 1, {0xff0000ffu, 0x00ff00ffu}, {0, 1}};
    const auto png = webassets::encodePalettePng(opaque);
    // Built from the whole byte range, so the zero bytes within a PNG do not cut the search short.
    EXPECT_EQ(std::string(png.begin(), png.end()).find("tRNS"), std::string::npos);
    EXPECT_EQ(readBack(png, 2, 1), (std::vector<std::uint8_t>{255, 0, 0, 255, 0, 255, 0, 255}));
}

// An opaque grey picture, and one whose top-left size × size pixels have red and green off by `by`.
std::vector<std::uint8_t> grey(int width, int height)
{
    std::vector<std::uint8_t> v(static_cast<std::size_t>(width) * height * 4, 128);
    // Alpha is each fourth byte starting at 3, so a pixel ends as 128, 128, 128, 255.
    for (std::size_t alpha = 3; alpha < v.size(); alpha += 4) v[alpha] = 255;
    return v;
}

// The block must fit in the picture, as a larger x would run into the next row. In a picture 64
// wide, pixel x 1, y 2 has its red at (2 × 64 + 1) × 4 = 516 and its green at 517. Starting from
// 128, `by` may go up to 127 before a byte wraps.
std::vector<std::uint8_t> withBlockOff(int width, int height, int size, int by)
{
    std::vector<std::uint8_t> v = grey(width, height);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            for (int c = 0; c < 2; ++c)
                v[(static_cast<std::size_t>(y) * width + x) * 4 + c] += static_cast<std::uint8_t>(by);
    return v;
}

// Both pictures are RGBA, width × height × 4 bytes. The name also becomes part of the test's name,
// where gtest accepts letters, digits and underscores.
struct DifferenceCase {
    const char* name;
    std::vector<std::uint8_t> original, copy;
    int width, height;
    int maxChannelError;
    bool holds;
};

// gtest finds this by its argument's type and prints the name; otherwise a failure could list the
// 16384 bytes of a 64 × 64 picture.
void PrintTo(const DifferenceCase& c, std::ostream* out) { *out << c.name; }

class PictureDifferenceCases : public ::testing::TestWithParam<DifferenceCase> {};

TEST_P(PictureDifferenceCases, MeasuresWhatShows)
{
    const DifferenceCase& c = GetParam();
    const auto difference = webassets::compare(c.original, c.copy, c.width, c.height);
    EXPECT_EQ(difference.maxChannelError, c.maxChannelError);
    EXPECT_EQ(webassets::holds(difference, {}), c.holds)
        << difference.psnrDecibels << " dB, worst block " << difference.worstBlockPsnrDecibels << " dB";
}

// The last four cases differ in squared error, summed over red and green: one pixel off by 40
// gives 2 × 1600 = 3200 and holds, off by 100 gives 20000 and does not. A block of 64 pixels off
// by 20 gives 51200 and fails, off by 4 gives 2048 and holds. In hidden_colour alpha is 0 on both
// sides, so a red off by 190 counts as nothing.
INSTANTIATE_TEST_SUITE_P(
    Pixels, PictureDifferenceCases,
    ::testing::Values(
        DifferenceCase{"same", {10, 20, 30, 255}, {10, 20, 30, 255}, 1, 1, 0, true},
        DifferenceCase{"hidden_colour", {10, 20, 30, 0}, {200, 0, 90, 0}, 1, 1, 0, true},
        // Half transparent: a red off by 40 shows as 20.
        DifferenceCase{"half_transparent", {100, 0, 0, 128}, {140, 0, 0, 128}, 1, 1, 20, false},
        DifferenceCase{"alpha_off", {0, 0, 0, 255}, {0, 0, 0, 245}, 1, 1, 10, false},
        // An edge pixel off by much in a picture that is otherwise right.
        DifferenceCase{"one_pixel_of_many", grey(64, 64), withBlockOff(64, 64, 1, 40), 64, 64, 40, true},
        DifferenceCase{"one_pixel_far_off", grey(64, 64), withBlockOff(64, 64, 1, 100), 64, 64, 100, false},
        // A small sprite of a large atlas in the wrong colours: the whole picture's figure holds,
        // its block's does not.
        DifferenceCase{"one_block_off", grey(64, 64), withBlockOff(64, 64, 8, 20), 64, 64, 20, false},
        DifferenceCase{"one_block_slightly_off", grey(64, 64), withBlockOff(64, 64, 8, 4), 64, 64, 4, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
