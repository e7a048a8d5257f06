// Base64 (the standard alphabet, with padding), as tile maps and the scrambled store use it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::string base64Encode(std::string_view bytes);
// Map data: white space is skipped; any other stray character or broken padding refuses the text.
std::optional<std::vector<std::uint8_t>> base64DecodeStrict(std::string_view text);
// Stored values: decodes up to the first character outside the alphabet, padding included.
std::string base64DecodePrefix(std::string_view text);

}  // namespace platform
