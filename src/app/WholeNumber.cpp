#include "app/WholeNumber.h"

#include <cerrno>
#include <cstdlib>

namespace app {

std::optional<long long> parseWholeNumber(const std::string& text)
{
    if (text.empty()) return std::nullopt;
    errno = 0;
    char* end = nullptr;
    long long value = std::strtoll(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0') return std::nullopt;
    return value;
}

}  // namespace app
