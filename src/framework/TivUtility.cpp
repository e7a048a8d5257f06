// The scrambles are symmetric: the same XOR stream undoes itself, so decrypt = decode + XOR.
#include "framework/TivUtility.h"

#include "platform/base/Base64.h"
#include "platform/base/Random.h"

#include <algorithm>
#include <cstdint>

namespace korvanel {

namespace {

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

std::string TivUtility::base64Encode(std::string_view bytes) { return platform::base64Encode(bytes); }

std::string TivUtility::base64Decode(std::string_view text) { return platform::base64DecodePrefix(text); }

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
