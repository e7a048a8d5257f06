// The compact source of a theme's maps (tools/levels/maps/themeN.txt), from which the build writes
// the TMX files. One block per map:
//
//   map 3
//   road 0,4 5,4 5,2 11,2        corner tiles column,row (row 0 at the top, as Tiled counts):
//                                the start, every turn, the crop
//   obstacle bigTree 2,5         an obstacle by its type string and its top-left tile
//   obstacle stump 9,3 turret    ... that releases a turret when destroyed
//   present 7,3 13               a turret standing from the start (no type: a random one)
#pragma once

#include <string>
#include <vector>

namespace levels {

struct TileSpot {
    int column = 0, row = 0;  // row 0 at the top
    bool operator==(const TileSpot&) const = default;
};

struct PlannedObstacle {
    std::string type;
    TileSpot topLeft;
    bool givesTurret = false;
};

struct PlannedTurret {
    TileSpot tile;
    int type = -1;
};

struct MapPlan {
    int theme = 0, map = 0;
    std::vector<TileSpot> corners;  // start, turns, end
    std::vector<PlannedObstacle> obstacles;
    std::vector<PlannedTurret> presents;
};

// The maps of one source file, or an empty list with `error` naming the file, line and fault.
std::vector<MapPlan> parseMapSource(const std::string& text, const std::string& fileName, std::string& error);

}  // namespace levels
