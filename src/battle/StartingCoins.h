// The coins a level starts with, by theme and map.
#pragma once

// 0 for a theme outside 1..8 or a map outside 1..20.
int startingCoins(int theme, int level);
