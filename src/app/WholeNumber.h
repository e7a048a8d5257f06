// Whole numbers written by people (start points, command-line options): all of the text must be
// the number, and a number too large for its type is refused rather than clipped.
#pragma once

#include <optional>
#include <string>

namespace app {

std::optional<long long> parseWholeNumber(const std::string& text);

}  // namespace app
