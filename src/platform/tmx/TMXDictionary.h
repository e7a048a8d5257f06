// The string dictionaries a TMX map hands out: properties, and one per map object.
#pragma once

#include <map>
#include <string>

namespace platform {

using TMXDictionary = std::map<std::string, std::string>;

// The value under `key`, or "" when there is none.
std::string tmxString(const TMXDictionary& dictionary, const std::string& key);
// The value read as a number (a fraction is cut toward zero for the int), or `fallback` when the
// key is missing or its value does not start with a number.
int tmxInt(const TMXDictionary& dictionary, const std::string& key, int fallback = 0);
double tmxDouble(const TMXDictionary& dictionary, const std::string& key, double fallback = 0);

}  // namespace platform
