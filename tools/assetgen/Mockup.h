// A battle mock-up for review: per theme a sample map painted with the tileset, turrets of the
// three levels, enemies, bullets, a beam, hit effects, the crop and the two bars, all cut from
// the pictures the generator makes, by the names the game asks for.
#pragma once

#include "GameTables.h"

#include <string>

namespace assetgen {

// Writes the four themes' scenes, two by two, at phone size (64-pixel tiles shown at 48); false
// after a message when a picture was missing or the file could not be written.
bool writeMockup(const std::string& file, const GameTables& tables, int threads);

}  // namespace assetgen
