// Enciphered textures: the game's larger pictures ship scrambled so that they cannot be lifted
// from the package as plain PNG files. They keep their ".png" names; the loader tells them apart
// from plain PNG files by their first bytes.
//
// File layout (all integers little-endian):
//
//   offset size  field
//        0    4  magic "VTBX"
//        4    2  version, 1
//        6    2  reserved, 0
//        8    4  length of the plain PNG bytes
//       12    4  CRC-32 of the plain PNG bytes (a wrong key shows up here)
//       16    4  length of the payload, a multiple of 4 and at least 8
//       20    4  CRC-32 of the payload as stored (damage in transit shows up here)
//       24    -  payload
//
// The payload is the zlib stream of the PNG bytes, padded with zero bytes to whole 32-bit words,
// then enciphered as one block with the corrected Block TEA (XXTEA) cipher under a 128-bit key
// given as four 32-bit parts; words are read little-endian.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct TextureKey {
    std::uint32_t parts[4] = {0, 0, 0, 0};
};

// The key the texture loader uses; the game sets its four parts at start-up.
void setTextureKeyPart(int index, std::uint32_t value);
TextureKey currentTextureKey();

bool isEncipheredTexture(std::span<const std::uint8_t> file);  // by its magic bytes

std::vector<std::uint8_t> encipherTexture(std::span<const std::uint8_t> png, const TextureKey& key);

// The original bytes (a PNG), or std::nullopt with *error set to a one-line reason (wrong key,
// damaged, truncated). `error` may be null.
std::optional<std::vector<std::uint8_t>> decipherTexture(std::span<const std::uint8_t> file, const TextureKey& key,
                                                         std::string* error);

}  // namespace platform
