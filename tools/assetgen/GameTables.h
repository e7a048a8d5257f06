// The game's data tables that pictures depend on, read from the hand-authored data files so
// that the generator never keeps a second copy of them.
#pragma once

#include "data/DataFileParser.h"

#include <string>

namespace assetgen {

struct GameTables {
    TurretIntTable prices;  // "data/turretcoin.txt": build price and the two upgrade steps per kind
};

// Reads the tables from `dataFolder` (the folder holding "turretcoin.txt"); on failure `error`
// names the file and what was wrong with it.
bool loadGameTables(const std::string& dataFolder, GameTables& tables, std::string& error);

}  // namespace assetgen
