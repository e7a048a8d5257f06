// Sprite-frame atlases: frames trimmed of their transparent border, packed on shelves into one
// texture, and described by a property list in the format-2 layout of common texture packers.
#pragma once

#include "Image.h"

#include <string>
#include <utility>
#include <vector>

namespace assetgen {

struct AtlasFrame {
    std::string name;
    int sourceWidth = 0, sourceHeight = 0;  // the picture as drawn
    int trimX = 0, trimY = 0;               // where the kept part starts in the picture
    int width = 0, height = 0;              // the kept part
    int x = 0, y = 0;                       // where the kept part sits in the texture
    int offsetX = 0, offsetY = 0;           // kept centre minus picture centre, y up
};

class Atlas {
public:
    // `textureFileName` is the texture's name beside the plist ("obstacle.png").
    explicit Atlas(std::string textureFileName);
    void add(const std::string& frameName, const Image& picture);
    // A second name for a frame already added; it shares the picture's place in the texture.
    void addAlias(const std::string& alias, const std::string& frameName);
    // Packs the frames; afterwards frames() and texture() describe the result.
    void pack();
    const std::vector<AtlasFrame>& frames() const { return frames_; }
    const Image& texture() const { return texture_; }
    std::string plist() const;
    const std::string& textureFileName() const { return textureFileName_; }
    bool has(const std::string& frameName) const;

private:
    struct Pending {
        std::string name;
        Image picture;
    };
    std::string textureFileName_;
    std::vector<Pending> pending_;
    std::vector<std::pair<std::string, std::string>> aliases_;
    std::vector<AtlasFrame> frames_;
    Image texture_;
};

}  // namespace assetgen
