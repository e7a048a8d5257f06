// The check line is found only where the writer puts it: at the start of the last line, with
// exactly eight hexadecimal digits, and nothing but blanks after them.
#include "data/SaveChecksum.h"

#include <zlib.h>

#include <cstdint>
#include <cstdio>

namespace savechecksum {

namespace {

constexpr std::string_view kTag = "check ";
constexpr std::size_t kDigits = 8;

std::uint32_t crcOf(std::string_view text)
{
    return static_cast<std::uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

}  // namespace

std::string withCheckLine(std::string body)
{
    char line[24];
    std::snprintf(line, sizeof line, "check %08x\n", static_cast<unsigned>(crcOf(body)));
    return body + line;
}

Verdict verify(std::string_view text, std::string_view& body)
{
    body = text;
    const std::size_t at = text.rfind(kTag);
    if (at == std::string_view::npos || (at > 0 && text[at - 1] != '\n')) return Verdict::ABSENT;
    const std::string_view digits = text.substr(at + kTag.size(), kDigits);
    if (digits.size() != kDigits) return Verdict::ABSENT;
    for (char c : digits)
        if (!isHexDigit(c)) return Verdict::ABSENT;
    for (char c : text.substr(at + kTag.size() + kDigits))
        if (!isBlank(c)) return Verdict::ABSENT;
    std::uint32_t stored = 0;
    for (char c : digits) stored = stored * 16 + static_cast<std::uint32_t>(c <= '9' ? c - '0' : c - 'a' + 10);
    body = text.substr(0, at);
    return stored == crcOf(body) ? Verdict::MATCHES : Verdict::DIFFERS;
}

}  // namespace savechecksum
