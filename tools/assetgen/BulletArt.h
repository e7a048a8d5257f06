// Bullets, beams and area bursts of the turrets: the "%sBullet%d%d.png" frames.
#pragma once

#include "AssetSink.h"
#include "Atlas.h"
#include "Image.h"

namespace assetgen {

// Frames per level of each turret's bullet look.
int bulletFrameCount(int type);
void addBulletFrames(AssetSink& sink, Atlas& atlas, int type);
// Beam pictures of the continuous turrets at a given size.
Image lightningBeam(int width, int height, int seed);
Image flameBeam(int width, int height, int seed);

}  // namespace assetgen
