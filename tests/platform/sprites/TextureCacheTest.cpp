// Texture sizes from PNG headers (plain and enciphered) and the texture cache's sharing and faults.
#include "platform/base/AutoreleasePool.h"
#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Texture.h"
#include "platform/sprites/TextureCache.h"
#include "platform/textures/TextureCipher.h"

#include "support/TempFolder.h"
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// Checks that the texture cache measures pictures from their PNG headers, shares one texture
// between different names of a file, and turns down bad files with a single log line. Tests write
// their own pictures into a temporary folder that serves as asset root, and reach the fixtures
// through a search path. The texture key is shared by the whole process, so the fixture saves it
// before each test and puts it back afterwards. Enciphered pictures are made with the key that
// loading will use, or on purpose with another.
std::vector<std::uint8_t> readFile(const std::string& path)
{
    // Binary mode keeps the bytes exactly as stored. A file that cannot be opened gives an empty
    // vector, not an error.
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const std::string& path, std::span<const std::uint8_t> bytes)
{
    // Replaces any file of that name. The temporary stream closes at the end of the statement, so
    // the bytes are written out before a test loads the file.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

class TextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FileUtils::getInstance().clearSearchPaths();
        FileUtils::getInstance().setAssetRoot(dir_);
        FileUtils::getInstance().addSearchPath(VANTROBEL_FIXTURES);
        // Taken before a test can change the key, so that TearDown can restore it.
        previousKey_ = currentTextureKey();
    }
    void TearDown() override
    {
        TextureCache::getInstance()->removeAllTextures();
        // Without this, a test that sets its own key would change how later tests decipher their
        // textures.
        for (int i = 0; i < 4; ++i) setTextureKeyPart(i, previousKey_.parts[i]);
        Director::reset();
        AutoreleasePool::shared().drain();  // objects made without a director
        FileUtils::getInstance().clearSearchPaths();
    }
    std::string inDir(const std::string& name) const { return dir_ + "/" + name; }

    testsupport::TempFolder folder_{"textures"};
    // Initialised from folder_, so it must stay declared after it.
    std::string dir_ = folder_.path();
    TextureKey previousKey_;
};

TEST_F(TextureCacheTest, SizeComesFromThePngHeader)
{
    Texture* texture = TextureCache::getInstance()->addImage("plist/atlas.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 256);
    EXPECT_EQ(texture->getPixelsHigh(), 128);
    EXPECT_EQ(texture->getName(), "plist/atlas.png");
    EXPECT_EQ(fs::path(texture->getPath()).filename(), "atlas.png");
}

// A relative name, one with ".." in it and an absolute path all lead to one file. Textures are
// shared by the file found, not by the spelling asked for.
TEST_F(TextureCacheTest, TwoNamesOfOneFileShareOneTexture)
{
    Texture* first = TextureCache::getInstance()->addImage("plist/atlas.png");
    Texture* second = TextureCache::getInstance()->addImage("tmx/../plist/atlas.png");
    Texture* absolute = TextureCache::getInstance()->addImage(std::string(VANTROBEL_FIXTURES) + "/plist/atlas.png");
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, absolute);
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 1u);
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("plist/atlas.png"), first);
}

TEST_F(TextureCacheTest, RemovedTextureIsLoadedAfreshAndLivesOnWhileHeld)
{
    RefPtr<Texture> held = TextureCache::getInstance()->addImage("plist/atlas.png");
    TextureCache::getInstance()->removeTextureForKey("plist/atlas.png");
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("plist/atlas.png"), nullptr);
    EXPECT_EQ(held->getPixelsWide(), 256);  // still alive through our reference
    Texture* again = TextureCache::getInstance()->addImage("plist/atlas.png");
    // The comparison is sound only because held keeps the old texture alive. Were it freed, the
    // new one could be given the same address.
    EXPECT_NE(again, held.get());
}

TEST_F(TextureCacheTest, RemoveUnusedKeepsOnlyTexturesSomeoneHolds)
{
    RefPtr<Texture> held = TextureCache::getInstance()->addImage("plist/atlas.png");
    TextureCache::getInstance()->addImage("tmx/tiles.png");
    // Needed before the purge, so that references waiting in the pool do not keep tiles.png in the
    // cache.
    AutoreleasePool::shared().drain();  // what the end of a frame does
    TextureCache::getInstance()->removeUnusedTextures();
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("plist/atlas.png"), held.get());
    EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("tmx/tiles.png"), nullptr);
}

TEST_F(TextureCacheTest, EncipheredTextureIsMeasuredAfterDeciphering)
{
    TextureKey key{{0x11111111u, 0x22222222u, 0x33333333u, 0x44444444u}};
    // The key must be in place before addImage, which takes no key argument and deciphers with the
    // current one.
    for (int i = 0; i < 4; ++i) setTextureKeyPart(i, key.parts[i]);
    auto png = readFile(std::string(VANTROBEL_FIXTURES) + "/plist/nometa.png");
    writeFile(inDir("secret.png"), encipherTexture(png, key));

    Texture* texture = TextureCache::getInstance()->addImage("secret.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->getPixelsWide(), 64);
    EXPECT_EQ(texture->getPixelsHigh(), 32);
    std::string error;
    auto bytes = texture->readPngBytes(&error);
    ASSERT_TRUE(bytes.has_value()) << error;
    // Reading the bytes also deciphers them: the result is the plain PNG, not what lies on disk.
    EXPECT_EQ(*bytes, png);
}

struct BadPicture {
    // Also the file's name, with ".png" added, so each case writes a file of its own.
    const char* label;
    std::vector<std::uint8_t> bytes;
    const char* reason;
};

TEST_F(TextureCacheTest, UnreadablePicturesGiveNullAndOneLineNamingTheFile)
{
    auto png = readFile(std::string(VANTROBEL_FIXTURES) + "/plist/nometa.png");
    auto zeroWidth = png;
    // A PNG holds its width in bytes 16 to 19 and its height in bytes 20 to 23, both with the
    // highest byte first.
    zeroWidth[16] = zeroWidth[17] = zeroWidth[18] = zeroWidth[19] = 0;
    // Headers that claim more than any picture of the game: refused before anything is made at that size.
    auto claiming = [&png](std::uint32_t width, std::uint32_t height) {
        auto bytes = png;
        for (int i = 0; i < 4; ++i) {
            // Writes the highest byte first: a height of 8193 (0x2001) becomes 0, 0, 0x20, 0x01.
            // The header's checksum stays that of the 64 x 32 original, so these cases rely on the
            // size being read without regard to it.
            bytes[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
            bytes[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
        }
        return bytes;
    };
    TextureKey wrongKey{{1, 2, 3, 4}};
    // The cut at 14 bytes leaves the 8-byte signature whole but ends before the width, hence
    // "truncated" and not "not a PNG file". The 8193 is one past the limit with an ordinary width,
    // so height is checked on its own. The last case shows that the limit also holds after
    // deciphering.
    const std::vector<BadPicture> cases = {
        {"text", {'h', 'e', 'l', 'l', 'o'}, "not a PNG file"},
        {"empty", {}, "not a PNG file"},
        {"cut", std::vector<std::uint8_t>(png.begin(), png.begin() + 14), "truncated"},
        {"zerowidth", zeroWidth, "impossible size"},
        {"wrongkey", encipherTexture(png, wrongKey), "cannot decipher"},
        {"huge", claiming(1u << 30, 1u << 30), "too large: 1073741824 x 1073741824 (at most 8192 on a side)"},
        {"widest", claiming(0x7fffffffu, 1), "too large: 2147483647 x 1"},
        {"tall", claiming(64, 8193), "too large: 64 x 8193"},
        {"hugesecret", encipherTexture(claiming(1u << 30, 1u << 30), currentTextureKey()), "too large"},
    };
    for (const BadPicture& bad : cases) {
        SCOPED_TRACE(bad.label);
        std::string name = std::string(bad.label) + ".png";
        writeFile(inDir(name), bad.bytes);
        LogCapture log;
        EXPECT_EQ(TextureCache::getInstance()->addImage(name), nullptr);
        EXPECT_EQ(log.lineCount(), 1);
        // The line must name the file as well as the reason, or nobody could tell which picture to
        // mend.
        EXPECT_NE(log.text().find(name), std::string::npos) << log.text();
        EXPECT_NE(log.text().find(bad.reason), std::string::npos) << log.text();
    }
    // The largest picture the game accepts is measured like any other.
    writeFile(inDir("largest.png"), claiming(8192, 8192));
    Texture* largest = TextureCache::getInstance()->addImage("largest.png");
    ASSERT_NE(largest, nullptr);
    // The limit is inclusive: 8192 on both sides passes, while 8193 on one side was refused above.
    EXPECT_EQ(largest->getPixelsWide(), 8192);
    EXPECT_EQ(largest->getPixelsHigh(), 8192);
    // Drops the largest picture so that the count of zero at the end speaks for the missing file
    // alone.
    TextureCache::getInstance()->removeAllTextures();

    LogCapture log;
    EXPECT_EQ(TextureCache::getInstance()->addImage("nowhere.png"), nullptr);
    // Compares the whole log, newline included, so a second line would fail here too.
    EXPECT_EQ(log.text(), "texture 'nowhere.png': file not found\n");
    EXPECT_EQ(TextureCache::getInstance()->getTextureCount(), 0u);
}

}  // namespace
