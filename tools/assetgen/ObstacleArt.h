// The 37 obstacles, each as big as the tiles it covers (64 pixels a tile).
#pragma once

#include "AssetSink.h"
#include "Atlas.h"
#include "GameNames.h"
#include "Image.h"

#include <optional>
#include <vector>

namespace assetgen {

// The kind drawn at its size in tiles; nothing when no drawing has the kind's name.
std::optional<Image> obstacleImage(const ObstacleKind& kind);
// Adds "<kind>.png" for every kind; a kind without a drawing, or art cut off at its frame, is a
// generator error reported to the sink.
void addObstacleFrames(AssetSink& sink, Atlas& atlas, const std::vector<ObstacleKind>& kinds);

}  // namespace assetgen
