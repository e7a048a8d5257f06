// Pictures of a level drawn by the game's own renderer, offscreen: the map's tile layers, its
// obstacles from the theme's atlas, the start sign and the crop, placed as the battle places them.
// The map-select cards ("subject/subject%d/selectmap/selectmap%d.png") are made from them.
#pragma once

#include <memory>
#include <string>

namespace platform {
class PixelImage;
}

namespace levels {

// Needs the built asset root as the file root; the picture is 896 x 512, or null with `error`.
std::shared_ptr<platform::PixelImage> renderLevel(int theme, int map, bool withUnits, std::string& error);
// The tile layers alone, as a TMX renderer draws them: for comparing with other renderers.
std::shared_ptr<platform::PixelImage> renderTileLayers(const std::string& tmxFile, std::string& error);
// The map-select card of a level, 380 x 260, written as PNG to `pngPath`.
bool writeMapCard(int theme, int map, const std::string& pngPath, std::string& error);

}  // namespace levels
