// The scrambles are symmetric: the same XOR stream undoes itself, so decrypt = decode + XOR.
#include "framework/TivUtility.h"

#include "platform/base/Random.h"

#include <algorithm>
#include <cstdint>

namespace korvanel {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int alphabetIndex(char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// The key is taken as an unsigned byte so that keys above 127 give the same stream everywhere,
// whatever the signedness of char.
std::string xorStream(std::string_view bytes, char key, unsigned modulus)
{
    const unsigned keyValue = static_cast<unsigned char>(key);
    std::string result(bytes);
    for (std::size_t i = 0; i < result.size(); ++i) {
        result[i] = static_cast<char>(static_cast<unsigned char>(result[i]) ^ ((i + keyValue) % modulus));
    }
    return result;
}

}  // namespace

std::string TivUtility::base64Encode(std::string_view bytes)
{
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                              static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                              static_cast<unsigned char>(bytes[i + 2]);
        text.push_back(kAlphabet[(group >> 18) & 63]);
        text.push_back(kAlphabet[(group >> 12) & 63]);
        text.push_back(kAlphabet[(group >> 6) & 63]);
        text.push_back(kAlphabet[group & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (rest == 2) group |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        text.push_back(kAlphabet[(group >> 18) & 63]);
        text.push_back(kAlphabet[(group >> 12) & 63]);
        text.push_back(rest == 2 ? kAlphabet[(group >> 6) & 63] : '=');
        text.push_back('=');
    }
    return text;
}

std::string TivUtility::base64Decode(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int bits = 0;
    for (char c : text) {
        int index = alphabetIndex(c);
        if (index < 0) break;
        group = (group << 6) | static_cast<std::uint32_t>(index);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<char>((group >> bits) & 0xFF));
        }
    }
    return bytes;
}

std::string TivUtility::simpleEncrypt(std::string_view text, char key)
{
    return base64Encode(xorStream(text, key, 127));
}

std::string TivUtility::simpleDecrypt(std::string_view text, char key)
{
    return xorStream(base64Decode(text), key, 127);
}

std::string TivUtility::simpleEncrypt255(std::string_view text, char key)
{
    return base64Encode(xorStream(text, key, 255));
}

std::string TivUtility::simpleDecrypt255(std::string_view text, char key)
{
    return xorStream(base64Decode(text), key, 255);
}

int TivUtility::randomNumber(int a, int b)
{
    if (a == b) return a;
    // Wide arithmetic: the span of two far-apart ints does not fit in an int.
    const long long lo = std::min(a, b);
    const long long hi = std::max(a, b);
    const long long r = platform::nextRandom();
    return static_cast<int>(lo + r % (hi - lo + 1));
}

}  // namespace korvanel
