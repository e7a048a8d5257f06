// The 37 obstacles, each as big as the tiles it covers (64 pixels a tile).
#pragma once

#include "Image.h"

namespace assetgen {

Image obstacleImage(int type);

}  // namespace assetgen
