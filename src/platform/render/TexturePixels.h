// The pixels of a texture, decoded from its file the first time something draws it.
#pragma once

#include <memory>

namespace platform {

class PixelImage;
class Texture;

class TexturePixels {
public:
    // The decoded picture; a texture whose file cannot be read, or decodes to another size than
    // its header gave, draws nothing (a clear stand-in of one pixel), after one warning naming it.
    static const PixelImage* of(Texture* texture);
    // Pixels made at run time (and the pictures of tests) for a texture without a file.
    static void set(Texture* texture, std::shared_ptr<PixelImage> pixels);
};

}  // namespace platform
