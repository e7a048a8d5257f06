// The validator: every fault of one level (its TMX file, wave file, enemy-health file and turret
// list), one line each, naming the file, the object or tile and what is wrong.
#pragma once

#include <string>
#include <vector>

namespace levels {

struct LevelFiles {
    std::string assetRoot;  // with a trailing "/"
    int theme = 0, map = 0;
    std::string tmx() const;
    std::string waves() const;
    std::string health() const;
    std::string turretLists() const;
};

// The level a TMX path names (".../subject/subjectT/tmx/mapM.tmx"), its asset root being the part
// before "subject/"; false when the path has another shape.
bool levelFilesOfPath(const std::string& tmxPath, LevelFiles& files);

// Every fault of the level; empty when it is fine.
std::vector<std::string> checkLevel(const LevelFiles& files);

// The parts, for the tests and for each other.
struct LevelMap;
std::vector<std::string> checkMap(const LevelMap& map, int theme, int level);
// The walk of the theme's enemies over the level's road, on the game's own map (EnemyWalk.h).
std::vector<std::string> checkWalks(const LevelMap& map, const LevelFiles& files);
std::vector<std::string> checkLevelData(const LevelFiles& files);

// The battle's tile-state table for a map, [column][row] with row 0 at the bottom: 0 road,
// 1 obstacle, 2 buildable, 4 blocked (border, crop's health display, decorated bottom row).
using TileStates = std::vector<std::vector<int>>;
TileStates tileStatesOf(const LevelMap& map, int theme, int level);

}  // namespace levels
