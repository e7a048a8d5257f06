// Reading values out of TMX dictionaries.
#include "platform/tmx/TMXDictionary.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace platform {

// Looks up text in a TMX dictionary and reads it as a string or number, answering with an empty
// string or the caller's fallback instead of failing. tmxInt goes through tmxDouble, so both
// accept the same text.
std::string tmxString(const TMXDictionary& dictionary, const std::string& key)
{
    auto found = dictionary.find(key);
    return found == dictionary.end() ? std::string() : found->second;
}

double tmxDouble(const TMXDictionary& dictionary, const std::string& key, double fallback)
{
    auto found = dictionary.find(key);
    if (found == dictionary.end()) return fallback;
    const char* text = found->second.c_str();
    char* end = nullptr;
    double value = std::strtod(text, &end);
    // Trailing text is allowed, so "12px" gives 12; "inf" and "nan" give the fallback.
    return (end == text || !std::isfinite(value)) ? fallback : value;
}

int tmxInt(const TMXDictionary& dictionary, const std::string& key, int fallback)
{
    // NaN marks a missing or unreadable value, since tmxDouble otherwise returns only finite
    // numbers.
    double value = tmxDouble(dictionary, key, std::numeric_limits<double>::quiet_NaN());
    if (std::isnan(value) || value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        return fallback;
    }
    return static_cast<int>(std::trunc(value));
}

}  // namespace platform
