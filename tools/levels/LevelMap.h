// A level's TMX file as the battle sees it, read through the platform's TMX loader: its size, its
// tile layers by tile name, and the objects of the group "object" in map pixels from the
// bottom-left corner (the battle's coordinates).
#pragma once

#include "platform/base/Geometry.h"

#include <optional>
#include <string>
#include <vector>

namespace levels {

struct RoadPoint {
    std::string id;  // the object's id in the file
    platform::Vec2 position;
    int direction = 0;
    int order = 0;
};

struct MapObstacle {
    std::string id, type;
    platform::Rect rect;  // bottom-left corner and size, map pixels
    bool givesTurret = false;
};

struct MapTurret {
    std::string id;
    platform::Vec2 position;
    int type = -1;
};

struct TileLayer {
    std::string name;
    std::vector<std::string> tileNames;  // row by row from the top; "" where the layer is empty
};

struct LevelMap {
    std::string file;
    int columns = 0, rows = 0, tileWidth = 0, tileHeight = 0;
    std::vector<TileLayer> layers;
    bool hasObjectGroup = false;
    std::vector<RoadPoint> starts, ends, waypoints;  // waypoints as the file lists them
    std::vector<MapObstacle> obstacles;
    std::vector<MapTurret> presents;
};

// Nothing, with `error` the loader's own line, when the platform cannot load the file.
std::optional<LevelMap> readLevelMap(const std::string& file, std::string& error);

}  // namespace levels
