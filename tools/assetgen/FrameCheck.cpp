// The border check of the character, obstacle and effect frames.
#include "FrameCheck.h"

namespace assetgen {

// Scans the top and bottom rows, then the left and right columns, so a corner is tested twice.
// Needs a picture of at least 1 x 1.
std::string firstOpaqueBorderPixel(const Image& picture)
{
    // Alpha is the top byte, so faint edges such as 0x7f pass and 0x80 counts.
    auto opaque = [&](int x, int y) { return (picture.at(x, y) >> 24) >= kBorderAlphaLimit; };
    for (int x = 0; x < picture.width; ++x) {
        if (opaque(x, 0)) return std::to_string(x) + ",0";
        if (opaque(x, picture.height - 1)) return std::to_string(x) + "," + std::to_string(picture.height - 1);
    }
    for (int y = 0; y < picture.height; ++y) {
        if (opaque(0, y)) return "0," + std::to_string(y);
        if (opaque(picture.width - 1, y)) return std::to_string(picture.width - 1) + "," + std::to_string(y);
    }
    return {};
}

void addFramed(AssetSink& sink, Atlas& atlas, const std::string& frameName, const Image& picture)
{
    const std::string at = firstOpaqueBorderPixel(picture);
    if (!at.empty()) {
        sink.reportError("the art of '" + frameName + "' touches its frame's border at " + at + " (" +
                         std::to_string(picture.width) + " x " + std::to_string(picture.height) + ")");
    }
    // The frame is added even after a reported error, so the atlas keeps its full set of names.
    atlas.add(frameName, picture);
}

}  // namespace assetgen
