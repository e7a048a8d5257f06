// What a level file may hold beyond the battle's own tables (obstacles and enemies are in
// battle/units): the map's size, the bottom-row decoration rule and the names of the tileset's tiles.
#pragma once

#include "battle/TivTMXTiledMap.h"
#include "data/TurretType.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace levels {

// The battle's own limits.
inline constexpr int kColumns = TivTMXTiledMap::kGridColumns;
inline constexpr int kRows = TivTMXTiledMap::kGridRows;
inline constexpr int kMaxPresentTurrets = TivTMXTiledMap::kMaxPresentTurrets;
inline constexpr int kTurretTypes = kTurretTypeCount;

// The shipped levels' own format: the battle takes the tile size a map declares, the levels all
// declare this one, and the game ships this many themes of this many maps.
inline constexpr int kTile = 64;
inline constexpr int kThemes = 4;
inline constexpr int kMapsPerTheme = 20;

// The columns of the bottom row that stay buildable on a map whose bottom row is decoration, or
// nothing when the map's bottom row follows the border rule alone. The map writer draws the
// decorated row from this; the checks read what the battle made of it from the battle's own table.
std::optional<std::set<int>> bottomRowOpenColumns(int theme, int map);

// Local tile ids of the theme tilesets (named in the tileset's "name" property).
enum TileId {
    GROUND_FIRST = 0,  // 0..3 plain ground, 4..7 ground with small marks
    ROAD_HORIZONTAL = 8,
    ROAD_VERTICAL = 9,
    ROAD_RIGHT_DOWN = 10,
    ROAD_LEFT_DOWN = 11,
    ROAD_RIGHT_UP = 12,
    ROAD_LEFT_UP = 13,
    ROAD_CROSS = 14,
    EDGE_TOP = 16,
    EDGE_BOTTOM = 17,
    EDGE_LEFT = 18,
    EDGE_RIGHT = 19,
    EDGE_TOP_LEFT = 20,
    EDGE_TOP_RIGHT = 21,
    EDGE_BOTTOM_LEFT = 22,
    EDGE_BOTTOM_RIGHT = 23,
    DECORATION_FIRST = 24,  // 24..31 things standing on the ground
};

// Which edges of its tile a road piece leaves through, on screen: up is toward the top row.
struct RoadArms {
    bool left = false, right = false, up = false, down = false;
    bool operator==(const RoadArms&) const = default;
};
// The arms of a road tile by its tileset name ("roadHorizontal", ...); nothing for other tiles.
std::optional<RoadArms> roadArmsOfTileName(const std::string& name);

}  // namespace levels
