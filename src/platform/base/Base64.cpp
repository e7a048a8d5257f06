// Base64 encoding and the two ways of decoding it.
#include "platform/base/Base64.h"

namespace platform {

namespace {

// Converts bytes to Base64 text and back, treating three bytes as four 6-bit digits. Encoding
// indexes kAlphabet while both decoders go through digitOf, which computes the same mapping from
// character ranges, so the two must be changed together. The strict decoder refuses malformed text
// as a whole; the prefix decoder returns what it had before the first foreign character.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int digitOf(char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

// Without the unsigned cast, a byte above 127 could be sign-extended and overwrite the other bytes
// of its group.
std::uint32_t byteAt(std::string_view bytes, std::size_t i) { return static_cast<unsigned char>(bytes[i]); }

}  // namespace

std::string base64Encode(std::string_view bytes)
{
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // "Man" packs to 0x4D616E, whose 6-bit digits 19, 22, 5 and 46 give "TWFu".
        std::uint32_t group = byteAt(bytes, i) << 16 | byteAt(bytes, i + 1) << 8 | byteAt(bytes, i + 2);
        text.push_back(kAlphabet[(group >> 18) & 63]);
        text.push_back(kAlphabet[(group >> 12) & 63]);
        text.push_back(kAlphabet[(group >> 6) & 63]);
        text.push_back(kAlphabet[group & 63]);
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes are left and the missing ones count as zero: "M" becomes "TQ==" and
        // "Ma" becomes "TWE=".
        std::uint32_t group = byteAt(bytes, i) << 16;
        if (rest == 2) group |= byteAt(bytes, i + 1) << 8;
        text.push_back(kAlphabet[(group >> 18) & 63]);
        text.push_back(kAlphabet[(group >> 12) & 63]);
        text.push_back(rest == 2 ? kAlphabet[(group >> 6) & 63] : '=');
        text.push_back('=');
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> base64DecodeStrict(std::string_view text)
{
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int digits = 0;
    int padding = 0;
    for (char c : text) {
        if (isSpace(c)) continue;
        if (c == '=') {
            ++padding;
            // Padding counts as a digit so that the group still closes at four characters.
            ++digits;
        } else {
            int digit = digitOf(c);
            if (digit < 0 || padding > 0) return std::nullopt;  // a stray character, or data after padding
            group = (group << 6) | static_cast<std::uint32_t>(digit);
            ++digits;
        }
        if (digits == 4) {
            if (padding > 2) return std::nullopt;
            // Makes up for the shifts the padding skipped: "TQ==" holds 12 bits, moved up by 12 so
            // that the byte 'M' sits at bit 16.
            group <<= 6 * padding;
            bytes.push_back(static_cast<std::uint8_t>(group >> 16));
            if (padding < 2) bytes.push_back(static_cast<std::uint8_t>(group >> 8));
            if (padding < 1) bytes.push_back(static_cast<std::uint8_t>(group));
            group = 0;
            digits = 0;
            // With 3 here, a later digit meets padding > 0 and a later group of '=' exceeds the
            // limit of two.
            if (padding > 0) padding = 3;  // nothing may follow the padded group
        }
    }
    // Text that ends inside a group is refused; empty text gives an empty vector, not nullopt.
    if (digits != 0) return std::nullopt;
    return bytes;
}

std::string base64DecodePrefix(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int bits = 0;
    for (char c : text) {
        int digit = digitOf(c);
        // White space ends the decoding here as well, unlike in the strict decoder.
        if (digit < 0) break;
        group = (group << 6) | static_cast<std::uint32_t>(digit);
        bits += 6;
        // Takes a byte as soon as 8 bits are there; fewer left at the end are dropped, so "TQ"
        // gives one byte and loses 4 bits.
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<char>((group >> bits) & 0xFF));
        }
    }
    return bytes;
}

}  // namespace platform
