// The eighteen turrets: base, top (pointing up, the way it fires at rotation 0), icons.
#pragma once

#include "Draw.h"
#include "Image.h"

namespace assetgen {

inline constexpr int kTurretTopSide = 60;
inline constexpr int kTurretBaseSide = 56;
inline constexpr int kTurretIconSide = 70;

Color turretColor(int type);
// False for a kind that has no drawing (its pictures would be blank).
bool hasTurretDrawing(int type);
// level 0..2; frame 0 is the resting look, 1 the recoil, 2 the shot, 3 (electronic ball only) a spark.
Image turretTopImage(int type, int level, int frame);
// Kinds whose base changes with the level ("<name>Base2.png", "<name>Base3.png"); the others
// keep "<name>Base.png" (the electronic ball has no base at all).
bool hasLevelBases(int type);
Image turretBaseImage(int type, int level);
Image turretIconImage(int type);
// Draws the turret at rest into `cr` centred on (cx, cy) with the given side, for icons and help.
void drawTurretPortrait(cairo_t* cr, int type, double cx, double cy, double side);

}  // namespace assetgen
