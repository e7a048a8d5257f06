// The pixels of a texture, decoded from its file the first time something draws it.
#pragma once

#include <memory>

namespace platform {

class PixelImage;
class Texture;

class TexturePixels {
public:
    // The decoded picture; a texture whose file cannot be read draws as a transparent picture of
    // its size, after one warning naming the file.
    static const PixelImage* of(Texture* texture);
    // Pixels made at run time (and the pictures of tests) for a texture without a file.
    static void set(Texture* texture, std::shared_ptr<PixelImage> pixels);
};

}  // namespace platform
