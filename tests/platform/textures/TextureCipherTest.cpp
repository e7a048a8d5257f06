// The enciphered texture format: what goes in comes out, and a bad file or key is refused politely.
#include "platform/textures/TextureCipher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using platform::TextureKey;

// Enciphers made-up bytes, spoils the file or the key, and checks that decipherTexture gives back
// either the exact bytes or no value and a reason. The damage is done at fixed offsets, so the
// cases depend on the header layout: magic at 0, version at 4, plain length at 8, payload length
// at 16 and the payload from 24. The byte generators start from fixed seeds, so a failure repeats
// on the next run.
const TextureKey kKey{{0x01234567u, 0x89abcdefu, 0xfedcba98u, 0x76543210u}};

// Enough of a PNG for the cipher, which treats the bytes as opaque: signature plus varied content.
std::vector<std::uint8_t> samplePng(std::size_t size)
{
    std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::uint32_t state = 12345;
    while (bytes.size() < size) {
        state = state * 1103515245u + 12345u;
        // Every seventh byte is pseudo-random and the others follow their position modulo 13, so
        // the content repeats enough to compress but is not uniform.
        bytes.push_back(static_cast<std::uint8_t>(bytes.size() % 7 == 0 ? state >> 16 : bytes.size() % 13));
    }
    // Cuts the eight signature bytes down when a smaller size is asked for, so sizes 0 and 1 come
    // out exact.
    bytes.resize(size);
    return bytes;
}

TEST(TextureCipher, RoundTripGivesTheOriginalBytesForSmallAndLargeFiles)
{
    for (const std::size_t size :
         {std::size_t{0}, std::size_t{1}, std::size_t{8}, std::size_t{33}, std::size_t{4096}, std::size_t{300000}}) {
        const std::vector<std::uint8_t> png = samplePng(size);
        const std::vector<std::uint8_t> file = platform::encipherTexture(png, kKey);
        EXPECT_TRUE(platform::isEncipheredTexture(file)) << size;
        std::string error;
        const auto back = platform::decipherTexture(file, kKey, &error);
        ASSERT_TRUE(back.has_value()) << size << ": " << error;
        EXPECT_EQ(*back, png) << size;
    }
}

TEST(TextureCipher, EncipheredBytesHideThePngAndAreTheSameOnEveryRun)
{
    const std::vector<std::uint8_t> png = samplePng(2000);
    const std::vector<std::uint8_t> file = platform::encipherTexture(png, kKey);
    // Equal input and key must give equal files, which rules out a random salt in the header.
    EXPECT_EQ(file, platform::encipherTexture(png, kKey));
    EXPECT_FALSE(platform::isEncipheredTexture(png));
    // The zlib header would read 0x78 0xda in the clear.
    ASSERT_GT(file.size(), 26u);
    // The payload starts at byte 24, right after the header, so these two bytes are where a zlib
    // stream would begin.
    EXPECT_FALSE(file[24] == 0x78 && file[25] == 0xda);
}

TEST(TextureCipher, EachKeyPartMattersAndAWrongKeyIsNamed)
{
    const std::vector<std::uint8_t> png = samplePng(5000);
    const std::vector<std::uint8_t> file = platform::encipherTexture(png, kKey);
    for (int part = 0; part < 4; ++part) {
        TextureKey wrong = kKey;
        // Flips one bit of one part: 0x01234567 becomes 0x01224567. A part that the cipher left
        // out would let this key through.
        wrong.parts[part] ^= 0x00010000u;
        std::string error;
        EXPECT_FALSE(platform::decipherTexture(file, wrong, &error).has_value()) << part;
        EXPECT_NE(error.find("wrong key"), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

TEST(TextureCipher, DamagedTruncatedOrForeignFilesAreRefusedWithAReason)
{
    const std::vector<std::uint8_t> good = platform::encipherTexture(samplePng(3000), kKey);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> file;
        const char* reason;
    };
    auto cut = [&](std::size_t size) { return std::vector<std::uint8_t>(good.begin(), good.begin() + size); };
    auto flipped = [&](std::size_t at) {
        std::vector<std::uint8_t> file = good;
        // XOR with a bit that is not zero changes the byte whatever it held, which writing a fixed
        // value would not ensure.
        file[at] ^= 0x40;
        return file;
    };
    auto withWord = [&](std::size_t at, std::uint32_t value) {
        std::vector<std::uint8_t> file = good;
        // Writes the lowest byte first, as the header stores its words: 13 becomes 0d 00 00 00.
        for (int i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
        return file;
    };
    // Each reason tells which check must fire. A spoiled payload counts as damage, while an intact
    // payload whose plain checksum does not match is put down to the key.
    const std::vector<Case> cases = {
        {"empty", {}, "no magic"},
        {"plain png", samplePng(100), "no magic"},
        {"magic only", cut(4), "truncated"},
        {"half header", cut(15), "truncated"},
        {"header only", cut(24), "truncated"},
        {"missing last byte", cut(good.size() - 1), "truncated"},
        {"payload bit flipped", flipped(good.size() / 2), "damaged"},
        {"unknown version", flipped(4), "version"},
        {"odd payload length", withWord(16, 13), "damaged"},
        {"huge payload length", withWord(16, 0xfffffff0u), "truncated"},
        {"impossible plain length", withWord(8, 0xffffffffu), "damaged"},
        {"plain checksum altered", flipped(13), "wrong key"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(platform::decipherTexture(c.file, kKey, &error).has_value()) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
    // A null error pointer is allowed.
    EXPECT_FALSE(platform::decipherTexture(cut(10), kKey, nullptr).has_value());
}

// A payload of a few megabytes may claim gigabytes of plain bytes within the ratio zlib allows;
// anything beyond the largest picture the game draws is refused before a byte is set aside for it.
TEST(TextureCipher, PlainLengthBeyondTheLargestPictureIsRefusedUnread)
{
    // Noise hardly compresses, so the payload stays near 4.3 million bytes. At zlib's limit of
    // about 1032 to 1 that could unpack to some 4.4 billion bytes, so a check of the ratio alone
    // would accept the length claimed below.
    std::vector<std::uint8_t> noise(4'300'000);
    std::uint32_t state = 7;
    for (std::uint8_t& byte : noise) {
        state = state * 1664525u + 1013904223u;
        // Takes the top byte because the low bits of such a generator repeat after short periods,
        // and the noise would then compress.
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    std::vector<std::uint8_t> file = platform::encipherTexture(noise, kKey);
    for (int i = 0; i < 4; ++i) file[8 + i] = 0xff;  // 4 GiB less one byte
    std::string error;
    EXPECT_FALSE(platform::decipherTexture(file, kKey, &error).has_value());
    EXPECT_EQ(error, "enciphered texture damaged: plain length 4294967295 is too large for a picture");
}

TEST(TextureCipher, GarbageAfterTheMagicNeverCrashes)
{
    std::uint32_t state = 99;
    for (int round = 0; round < 200; ++round) {
        std::vector<std::uint8_t> file = {'V', 'T', 'B', 'X', 1, 0};
        // 37 and 300 share no factor, so the 200 rounds give 200 different sizes between 6 and
        // 305, some shorter than the header and some longer.
        const std::size_t size = 6 + (round * 37) % 300;
        while (file.size() < size) {
            state = state * 1664525u + 1013904223u;
            file.push_back(static_cast<std::uint8_t>(state >> 24));
        }
        std::string error;
        EXPECT_FALSE(platform::decipherTexture(file, kKey, &error).has_value());
        EXPECT_FALSE(error.empty());
    }
}

TEST(TextureCipher, TheLoaderKeyIsSetPartByPart)
{
    // The loader's key outlives this test, so it is saved here and put back at the end. The checks
    // between are EXPECT, not ASSERT, so that a failure still reaches the restoring loop.
    const TextureKey saved = platform::currentTextureKey();
    for (int part = 0; part < 4; ++part) platform::setTextureKeyPart(part, kKey.parts[part]);
    const TextureKey now = platform::currentTextureKey();
    for (int part = 0; part < 4; ++part) EXPECT_EQ(now.parts[part], kKey.parts[part]);
    for (int part = 0; part < 4; ++part) platform::setTextureKeyPart(part, saved.parts[part]);
}

}  // namespace
