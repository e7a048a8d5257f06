// Decoding pictures for the generator's tests with SDL2_image, a decoder independent of ours.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace assetgen_test {

struct DecodedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // straight alpha, 4 bytes a pixel
    const std::uint8_t* pixel(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

std::optional<DecodedPicture> decodePicture(std::span<const std::uint8_t> png);
std::vector<std::uint8_t> readWholeFile(const std::string& path, bool* found);

}  // namespace assetgen_test
