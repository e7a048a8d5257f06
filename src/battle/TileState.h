// What a tile of the battle map is, and so what a tap on it does.
#pragma once

enum TileState : int {
    TILE_ROAD = 0,
    TILE_OBSTACLE = 1,
    TILE_TOUCHABLE = 2,
    TILE_TURRET = 3,
    TILE_BLOCKED = 4,
};
