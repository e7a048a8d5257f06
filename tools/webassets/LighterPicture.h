// A picture file made lighter for the browser where the player cannot tell: its palette form when
// that holds to the quality limits and is smaller, else the file as it was. An enciphered texture
// stays enciphered.
#pragma once

#include "PictureDifference.h"

#include "platform/textures/TextureCipher.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace webassets {

struct LighterPicture {
    std::vector<std::uint8_t> bytes;  // what the web build ships
    bool paletted = false;            // false: the original bytes
    PictureDifference difference;     // of the palette form, when one was tried
    std::string problem;              // why the file was kept as it was, when it was unreadable
};

LighterPicture lighterPicture(std::span<const std::uint8_t> file, const platform::TextureKey& key,
                              const QualityLimits& limits);

}  // namespace webassets
