// The validator: every fault of one level (its TMX file, wave file, enemy-health file and turret
// list), one line each, naming the file, the object or tile and what is wrong.
#pragma once

#include "LevelKinds.h"

#include <array>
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

// Every fault of the level; empty when it is fine. The level is loaded once as the battle loads
// it (EnemyWalk.h); when the battle refuses it, one line gives the battle's own reason, no other
// line repeats it, and the checks that need the battle's tiles or its walk are left out.
std::vector<std::string> checkLevel(const LevelFiles& files);

// The battle's tile-state table of a level as its map starts (battle/TileState.h), read from the
// battle's map: [column][row] with row 0 at the bottom.
using TileStates = std::array<std::array<int, kRows>, kColumns>;

// The parts, for the tests and for each other.
struct LevelMap;
struct LevelInBattle;
// The map's own checks; those of what stands on its tiles take the battle's table, and are left
// out when `tiles` is null (the battle did not start the level).
std::vector<std::string> checkMap(const LevelMap& map, int theme, const TileStates* tiles);
// The walk of the theme's enemies over the level's road, on the game's own map; `battle` started.
std::vector<std::string> checkWalks(const LevelMap& map, const LevelInBattle& battle);
// The level's numbers. A fault of the wave or health file that is the battle's `refusal` is left
// to that line.
std::vector<std::string> checkLevelData(const LevelFiles& files, const std::string& refusal = "");

}  // namespace levels
