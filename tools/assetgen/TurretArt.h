// The eighteen turrets: base, top (pointing up, the way it fires at rotation 0), icons.
#pragma once

#include "Draw.h"
#include "Image.h"

namespace assetgen {

inline constexpr int kTurretTopSide = 60;
inline constexpr int kTurretBaseSide = 56;
inline constexpr int kTurretIconSide = 70;

Color turretColor(int type);
// level 0..2; frame 0 is the resting look, 1 the recoil, 2 the shot, 3 (electronic ball only) a spark.
Image turretTopImage(int type, int level, int frame);
Image turretBaseImage(int type, int level);
Image turretIconImage(int type);
// Draws the turret at rest into `cr` centred on (cx, cy) with the given side, for icons and help.
void drawTurretPortrait(cairo_t* cr, int type, double cx, double cy, double side);

}  // namespace assetgen
