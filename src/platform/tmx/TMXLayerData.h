// Decoding the tile grid of a TMX layer: CSV, base64, base64 with zlib or gzip compression.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class TMXLayerData {
public:
    // The `count` global tile ids (flip flags included) of a <data> element's text, or
    // std::nullopt with *error set. `encoding` is "csv" or "base64"; `compression` is "" (none),
    // "zlib" or "gzip" and applies to base64 only.
    static std::optional<std::vector<std::uint32_t>> decode(std::string_view text, const std::string& encoding,
                                                            const std::string& compression, std::size_t count,
                                                            std::string* error);

    // Standard base64 with padding; whitespace between characters is skipped.
    static std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text);
    // A complete zlib or gzip stream (told apart by its header) inflated to exactly
    // `expectedSize` bytes; anything shorter, longer or damaged is an error.
    static std::optional<std::vector<std::uint8_t>> inflate(std::span<const std::uint8_t> compressed,
                                                            std::size_t expectedSize, std::string* error);
    static std::optional<std::vector<std::uint32_t>> decodeCsv(std::string_view text, std::size_t count,
                                                               std::string* error);
};

}  // namespace platform
