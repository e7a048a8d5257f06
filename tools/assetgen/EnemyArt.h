// Enemy walk frames: thirteen kinds, one body shape each, coloured by the theme's palette.
#pragma once

#include "Image.h"

namespace assetgen {

// Side of the square picture of kind 1..13 in theme group 1..4 (the enemy's body size).
int enemySide(int group, int kind);
// False for a kind without a body drawing (its pictures would be blank).
bool hasEnemyDrawing(int kind);
// frame 0 or 1 of the two-step walk.
Image enemyImage(int group, int kind, int frame);

}  // namespace assetgen
