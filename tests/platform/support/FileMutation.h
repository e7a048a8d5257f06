// Damaging good files the ways real files break, for tests of the readers.
#pragma once

#include "support/TempFolder.h"

#include <random>
#include <string>

namespace testsupport {

// One damage: flipped bytes, a cut, a repeated or a lost stretch.
std::string mutate(const std::string& original, std::mt19937& random);

}  // namespace testsupport
