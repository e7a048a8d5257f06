// The frame list of a ".plist" atlas, as the common texture packers write it (formats 0 to 3),
// before any texture is attached. Rectangles follow the SpriteFrame conventions: texture pixels
// from the top-left, the upright picture's width and height even for rotated frames.
#pragma once

#include "platform/base/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace platform {

class PlistValue;

struct AtlasFrame {
    std::string name;
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
    std::vector<std::string> aliases;  // further names of the same frame (format 3)
};

class SpriteAtlas {
public:
    // The atlas of a parsed property list, or std::nullopt with *error set to a one-line reason.
    static std::optional<SpriteAtlas> read(const PlistValue& root, std::string* error);

    // "{x,y}" and "{{x,y},{w,h}}" as the packers write them; std::nullopt when malformed.
    static std::optional<Vec2> parsePoint(const std::string& text);
    static std::optional<Size> parseSize(const std::string& text);
    static std::optional<Rect> parseRect(const std::string& text);

    int format = 0;
    std::string textureFileName;  // from the metadata, as written ("" when absent)
    std::vector<AtlasFrame> frames;
};

}  // namespace platform
