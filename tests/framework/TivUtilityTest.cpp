// The scrambles of stored values and save files, their Base64 form, and the bounded random number.
#include "framework/TivUtility.h"

#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include <climits>

using korvanel::TivUtility;

// The rows cover two, one and no padding signs. The last row has bytes above 127, which go wrong
// if a signed char is shifted as it is: ff fe 80 splits into the six-bit values 63, 63, 58 and 0,
// giving //6A.
TEST(TivUtilityTest, Base64FollowsTheStandardVectors)
{
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe\x80", "//6A"},
    };
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(TivUtility::base64Encode(plain), encoded) << plain;
        EXPECT_EQ(TivUtility::base64Decode(encoded), plain) << encoded;
    }
}

TEST(TivUtilityTest, Base64DecodingStopsAtTheFirstCharacterOutsideTheAlphabet)
{
    // A line break is not skipped, and padding ends the text even when more groups follow. What
    // was decoded before the stop is kept.
    EXPECT_EQ(TivUtility::base64Decode("Zm9v\nYmFy"), "foo");
    EXPECT_EQ(TivUtility::base64Decode("Zm9v*YmFy"), "foo");
    EXPECT_EQ(TivUtility::base64Decode("Zm8=Zm9v"), "fo");
    EXPECT_EQ(TivUtility::base64Decode("!Zm9v"), "");
}

// Fixed outputs keep stores and saves written by earlier builds readable.
TEST(TivUtilityTest, ScramblesGiveTheKnownStoredForms)
{
    // Byte i is XORed with (key + i) modulo 127, or modulo 255 in the other pair, before the
    // Base64 step: '1' is 49, 49 ^ 113 is 64, and that single byte encodes as QA==.
    EXPECT_EQ(TivUtility::simpleEncrypt("1", 113), "QA==");
    EXPECT_EQ(TivUtility::simpleEncrypt("-42", 113), "XEZB");
    EXPECT_EQ(TivUtility::simpleEncrypt255("hello world", 77), "JSsjPD5yJDsnOjM=");
    // From byte 7 on, (i + 120) passes 127: only there do the two moduli differ.
    EXPECT_EQ(TivUtility::simpleEncrypt("abcdefghij", 120), "GRsZHxkbGWhoaA==");
    // For 'h' at i = 7 the form above uses 127 % 127 = 0 and leaves 0x68 unchanged; this one uses
    // 127 and gives 0x17.
    EXPECT_EQ(TivUtility::simpleEncrypt255("abcdefghij", 120), "GRsZHxkbGRfp6w==");
    // A key above 127 is an unsigned byte, whatever the signedness of char.
    EXPECT_EQ(TivUtility::simpleEncrypt255("3\n20 1 0", static_cast<char>(250)), "yfHOzd4xITI=");
}

TEST(TivUtilityTest, ScramblesRoundTripForEveryKeyAndLongTexts)
{
    std::string allBytes;
    // With key 1, byte 1 meets 1, byte 2 meets 2 and so on, so the scrambled text starts with a
    // run of zeros: it has to be handled by its length, not as a C string.
    for (int c = 1; c < 256; ++c) allBytes.push_back(static_cast<char>(c));
    std::vector<std::string> texts = {"", "7", "-2147483648", "3\n20 1 0 0\n"};
    // The shorter lengths lie on both sides of 127 and 255, where the two key sequences start
    // over.
    for (std::size_t length : {126u, 127u, 128u, 254u, 255u, 256u, 1000u, 5000u}) {
        std::string text;
        while (text.size() < length) text += allBytes;
        text.resize(length);
        texts.push_back(text);
    }
    for (int keyValue = 1; keyValue < 256; ++keyValue) {
        const char key = static_cast<char>(keyValue);
        for (const std::string& text : texts) {
            ASSERT_EQ(TivUtility::simpleDecrypt(TivUtility::simpleEncrypt(text, key), key), text)
                << "key " << keyValue << ", length " << text.size();
            ASSERT_EQ(TivUtility::simpleDecrypt255(TivUtility::simpleEncrypt255(text, key), key), text)
                << "key " << keyValue << ", length " << text.size();
        }
    }
}

TEST(TivUtilityTest, EmptyTextStaysEmpty)
{
    EXPECT_EQ(TivUtility::simpleEncrypt("", 113), "");
    EXPECT_EQ(TivUtility::simpleDecrypt("", 113), "");
    EXPECT_EQ(TivUtility::simpleDecrypt255("", 77), "");
}

TEST(TivUtilityTest, RandomNumberIncludesBothBoundsInEitherOrder)
{
    platform::seedRandom(5);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        // Even rounds pass the higher bound first, odd rounds the lower.
        int value = TivUtility::randomNumber(i % 2 ? 3 : 7, i % 2 ? 7 : 3);
        ASSERT_GE(value, 3);
        ASSERT_LE(value, 7);
        sawLow |= value == 3;
        sawHigh |= value == 7;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
    EXPECT_EQ(TivUtility::randomNumber(-4, -4), -4);
}

TEST(TivUtilityTest, RandomNumberIsLowPlusTheGeneratorModuloTheSpan)
{
    platform::seedRandom(1234);
    long r = platform::nextRandom();
    // Seeding again replays the draw just taken, so r is known: an r of 50 would give -10 + 50 %
    // 21 = -2.
    platform::seedRandom(1234);
    EXPECT_EQ(TivUtility::randomNumber(10, -10), static_cast<int>(-10 + r % 21));
    // The widest span does not overflow.
    platform::seedRandom(1234);
    // The span here is 4294967296, too large for an int, so it has to be worked out in a wider
    // type.
    EXPECT_EQ(TivUtility::randomNumber(INT_MIN, INT_MAX), static_cast<int>(INT_MIN + r));
}
