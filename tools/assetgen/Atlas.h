// Sprite-frame atlases: frames trimmed of their transparent border, packed on shelves into one
// texture, and described by a property list in the format-2 layout of common texture packers.
#pragma once

#include "Image.h"

#include <string>
#include <utility>
#include <vector>

namespace assetgen {

struct SharedFrames;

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
    // Packs the frames of several atlases together on one page of `pageWidth`, named
    // `pageFileName` in each atlas's plist: afterwards each atlas's frames() lie on the page it
    // returns and its texture() is empty. A picture that several frames show is on the page once.
    static Image packTogether(const std::vector<Atlas*>& atlases, const std::string& pageFileName, int pageWidth);
    // The height a page of `pageWidth` needs for these atlases.
    static int pageHeightFor(const std::vector<Atlas*>& atlases, int pageWidth);
    const std::vector<AtlasFrame>& frames() const { return frames_; }
    const Image& texture() const { return texture_; }
    std::string plist() const;
    const std::string& textureFileName() const { return textureFileName_; }
    // The texture's name as the plist gives it (relative to the plist's folder).
    void setTextureFileName(std::string name) { textureFileName_ = std::move(name); }
    bool has(const std::string& frameName) const;

private:
    struct Pending {
        std::string name;
        Image picture;
    };
    // Trims the pending pictures into frames_ (not yet placed); once, until more are added.
    void trimFrames();
    bool trimmed_ = false;
    static SharedFrames framesOnOnePage(const std::vector<Atlas*>& atlases);
    // Copies the frames of each alias and sorts the frames by name, once they are placed.
    void finishFrames();

    std::string textureFileName_;
    int textureWidth_ = 0, textureHeight_ = 0;
    std::vector<Pending> pending_;
    std::vector<std::pair<std::string, std::string>> aliases_;
    std::vector<AtlasFrame> frames_;
    Image texture_;
};

}  // namespace assetgen
