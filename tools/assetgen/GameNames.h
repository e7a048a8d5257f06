// The names the game builds its file and frame names from: obstacle kinds and their sizes in
// tiles, themes. The turret kinds and their names are the data layer's own.
#pragma once

#include "data/TurretType.h"

#include <array>
#include <string>

namespace assetgen {

struct ObstacleKind {
    const char* name;
    int tilesWide;
    int tilesHigh;
};

inline constexpr int kObstacleCount = 37;
inline constexpr std::array<ObstacleKind, kObstacleCount> kObstacles = {{
    {"bigHouse", 2, 2},      {"bigStone", 2, 1},   {"bigTree", 2, 2},        {"flower", 1, 1},
    {"pool", 2, 1},          {"smallStone", 1, 1}, {"smallTree", 2, 2},      {"stump", 1, 1},
    {"bigIce", 2, 2},        {"iceHouse", 2, 2},   {"iceStone", 1, 1},       {"iceTree", 1, 1},
    {"penguin1", 2, 2},      {"penguin2", 1, 1},   {"smallIce", 1, 1},       {"snowman", 1, 2},
    {"squareBlock", 2, 1},   {"pyramid", 2, 2},    {"bigYellowStone", 2, 1}, {"skull", 2, 1},
    {"cactusBall", 1, 1},    {"cactus", 2, 2},     {"bigCactus", 2, 2},      {"greenCactus", 1, 1},
    {"redBox", 1, 1},        {"yellowBox", 1, 1},  {"greenBox", 1, 1},       {"littleYellowStone", 1, 1},
    {"bigWhiteCloud", 2, 1}, {"cloudTree", 2, 2},  {"hotBalloon", 2, 2},     {"littleWhiteCloud", 1, 1},
    {"plane", 2, 1},         {"UFO", 1, 1},        {"umbrella", 1, 1},       {"skyRainbow", 2, 2},
    {"skySunshine", 2, 1},
}};

// Maps per theme: themes 1 to 4 have twenty, the themes after them ten.
inline constexpr int kMapsPerArtTheme = 20;
inline constexpr int kMapsPerLaterTheme = 10;

inline constexpr int kTileSize = 64;
inline constexpr int kThemeCount = 4;      // art themes; themes 5 to 8 reuse them
inline constexpr int kPlayableThemes = 8;  // themes the game can be asked to load
inline constexpr int kEnemyKinds = 13;

}  // namespace assetgen
