// The wave file of a level: the number of waves, then for each wave the count of its enemies and
// their type numbers in spawn order, as decimal integers separated by any whitespace.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataFileParser.h"

// A level has at most one wave for each multiplier of its enemy-health file.
inline constexpr int kMaxWaves = DataFileParser::kEnhanceRatesPerKind;

struct WaveList {
    std::map<int, std::vector<int>> waves;  // wave number (from 1) to enemy types in spawn order
};

// False, with `error` naming the fault in one line, when the text is not a playable wave list: no
// waves, more than kMaxWaves, a wave without enemies, a type outside 1..52, a word that is not a
// number, or a count the numbers that follow do not fill. Text after the last wave is ignored.
bool parseWaveFile(std::string_view text, WaveList& list, std::string& error);
