// The difficulty curve as a picture: for every map, the headroom of greedy and of human side by
// side (red where the strategy lost at the shipped health) above, and how far idle got (the wave
// it reached of the map's waves) below; themes separated and named, collection maps shaded.
#pragma once

#include "PlayAll.h"

#include <string>
#include <vector>

namespace autoplay {

// False, with the reason, when the PNG cannot be written.
bool drawDifficultyCurve(const std::vector<MapSummary>& maps, const std::string& pngPath, std::string& error);

}  // namespace autoplay
