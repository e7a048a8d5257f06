// Texture pixels: PNG files and enciphered textures decode to the same picture.
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/render/PixelImage.h"
#include "platform/render/TexturePixels.h"
#include "platform/sprites/Texture.h"
#include "platform/sprites/TextureCache.h"
#include "platform/textures/TextureCipher.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

using namespace platform;

namespace {

const std::string kFixtures = VANTROBEL_FIXTURES "/render/";

std::vector<std::uint8_t> readFixture(const std::string& name)
{
    auto bytes = FileUtils::getInstance().getDataFromFile(kFixtures + name);
    EXPECT_TRUE(bytes) << name;
    return bytes ? *bytes : std::vector<std::uint8_t>{};
}

void expectSamePixels(const PixelImage& a, const PixelImage& b)
{
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) ASSERT_EQ(a.pixel(x, y), b.pixel(x, y)) << x << "," << y;
    }
}

// What a picture that cannot be drawn draws instead: nothing, from a picture of one pixel.
void expectSmallClearStandIn(const PixelImage& pixels)
{
    EXPECT_EQ(pixels.width(), 1);
    EXPECT_EQ(pixels.height(), 1);
    EXPECT_EQ(pixels.pixel(0, 0).a, 0);
}

class RenderTextureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int i = 0; i < 4; ++i) saved.parts[i] = currentTextureKey().parts[i];
        const std::uint32_t parts[4] = {0x01234567u, 0x89abcdefu, 0xdeadbeefu, 0x0badf00du};
        for (int i = 0; i < 4; ++i) setTextureKeyPart(i, parts[i]);
    }
    void TearDown() override
    {
        for (int i = 0; i < 4; ++i) setTextureKeyPart(i, saved.parts[i]);
        TextureCache::getInstance()->removeAllTextures();
        AutoreleasePool::shared().drain();
    }
    TextureKey saved;
};

TEST_F(RenderTextureTest, PngDecodesToItsPixels)
{
    auto image = PixelImage::decode(readFixture("quadrants.png"), nullptr);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 64);
    EXPECT_EQ(image->height(), 32);
    EXPECT_EQ(image->pixel(0, 0), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(image->pixel(15, 0), (Color4B{0, 255, 0, 255}));
    EXPECT_EQ(image->pixel(0, 7), (Color4B{0, 0, 255, 255}));
    EXPECT_EQ(image->pixel(60, 30), (Color4B{0, 0, 0, 0}));
}

TEST_F(RenderTextureTest, EncipheredTextureRoundTripsToTheSamePixels)
{
    std::vector<std::uint8_t> png = readFixture("quadrants.png");
    auto plain = PixelImage::decode(png, nullptr);
    std::vector<std::uint8_t> enciphered = encipherTexture(png, currentTextureKey());
    ASSERT_TRUE(isEncipheredTexture(enciphered));
    std::string error;
    auto deciphered = PixelImage::decode(enciphered, &error);
    ASSERT_TRUE(deciphered) << error;
    expectSamePixels(*plain, *deciphered);

    // The same through a texture file that keeps its ".png" name, as the game's textures do.
    std::string path = std::string(VANTROBEL_BUILD_DIR) + "/render-test-enciphered.png";
    ASSERT_TRUE(FileUtils::getInstance().writeFileAtomically(path, std::span<const std::uint8_t>(enciphered)));
    Texture* texture = TextureCache::getInstance()->addImage(path);
    ASSERT_NE(texture, nullptr);
    const PixelImage* pixels = TexturePixels::of(texture);
    ASSERT_NE(pixels, nullptr);
    expectSamePixels(*plain, *pixels);
    std::remove(path.c_str());
}

TEST_F(RenderTextureTest, UnreadablePicturesGiveAReason)
{
    std::vector<std::uint8_t> png = readFixture("quadrants.png");
    std::vector<std::uint8_t> enciphered = encipherTexture(png, currentTextureKey());
    std::vector<std::uint8_t> truncated(png.begin(), png.begin() + 40);
    std::vector<std::uint8_t> text = {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    setTextureKeyPart(2, 0x12345678u);  // wrong key from here on
    for (const auto& bytes : {enciphered, truncated, text, std::vector<std::uint8_t>{}}) {
        std::string error;
        EXPECT_EQ(PixelImage::decode(bytes, &error), nullptr);
        EXPECT_FALSE(error.empty());
    }
}

TEST_F(RenderTextureTest, TextureWhoseFileBrokeDrawsTransparentAfterOneWarning)
{
    std::string path = std::string(VANTROBEL_BUILD_DIR) + "/render-test-broken.png";
    std::vector<std::uint8_t> png = readFixture("quadrants.png");
    ASSERT_TRUE(FileUtils::getInstance().writeFileAtomically(path, std::span<const std::uint8_t>(png)));
    Texture* texture = TextureCache::getInstance()->addImage(path);
    ASSERT_NE(texture, nullptr);
    // The header was fine when the size was read; the picture data is gone by the first draw.
    std::vector<std::uint8_t> headerOnly(png.begin(), png.begin() + 33);
    ASSERT_TRUE(FileUtils::getInstance().writeFileAtomically(path, std::span<const std::uint8_t>(headerOnly)));
    LogCapture log;
    const PixelImage* pixels = TexturePixels::of(texture);
    ASSERT_NE(pixels, nullptr);
    expectSmallClearStandIn(*pixels);
    EXPECT_EQ(TexturePixels::of(texture), pixels);
    EXPECT_EQ(log.lineCount(), 1);
    std::remove(path.c_str());
}

// What is drawn must be what was measured: a file that now holds a picture of another size is
// refused when it is decoded, not drawn stretched or cut.
TEST_F(RenderTextureTest, DecodedPictureOfAnotherSizeThanItsHeaderIsRefused)
{
    std::string path = std::string(VANTROBEL_BUILD_DIR) + "/render-test-resized.png";
    std::vector<std::uint8_t> png = readFixture("quadrants.png");
    ASSERT_TRUE(FileUtils::getInstance().writeFileAtomically(path, std::span<const std::uint8_t>(png)));
    Texture* texture = TextureCache::getInstance()->addImage(path);
    ASSERT_NE(texture, nullptr);
    auto wider = FileUtils::getInstance().getDataFromFile(VANTROBEL_FIXTURES "/tmx/tiles.png");
    ASSERT_TRUE(wider);
    ASSERT_TRUE(FileUtils::getInstance().writeFileAtomically(path, std::span<const std::uint8_t>(*wider)));
    LogCapture log;
    const PixelImage* pixels = TexturePixels::of(texture);
    ASSERT_NE(pixels, nullptr);
    expectSmallClearStandIn(*pixels);
    EXPECT_EQ(log.lineCount(), 1);
    EXPECT_NE(log.text().find("decoded picture is 256 x 128, its header said 64 x 32"), std::string::npos)
        << log.text();
    std::remove(path.c_str());
}

// A picture whose header claims a size beyond the game's is refused before the decoder or the
// stand-in makes anything of that size; so is a texture made at such a size without a file.
TEST_F(RenderTextureTest, ClaimedSizesBeyondTheLargestPictureAllocateNothing)
{
    std::vector<std::uint8_t> png = readFixture("quadrants.png");
    for (std::uint32_t side : {1u << 30, 8193u}) {
        SCOPED_TRACE(side);
        std::vector<std::uint8_t> huge = png;
        for (int i = 0; i < 4; ++i) huge[16 + i] = huge[20 + i] = static_cast<std::uint8_t>(side >> (24 - 8 * i));
        for (const auto& bytes : {huge, encipherTexture(huge, currentTextureKey())}) {
            std::string error;
            EXPECT_EQ(PixelImage::decode(bytes, &error), nullptr);
            EXPECT_NE(error.find("too large"), std::string::npos) << error;
        }
    }
    Texture* claimed = Texture::create("claimed", 1 << 30, 1 << 30);
    ASSERT_NE(claimed, nullptr);
    LogCapture log;
    const PixelImage* pixels = TexturePixels::of(claimed);
    ASSERT_NE(pixels, nullptr);
    expectSmallClearStandIn(*pixels);
    EXPECT_EQ(log.lineCount(), 1);
}

}  // namespace
