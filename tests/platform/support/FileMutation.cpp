// Mutations of good files.
#include "platform/support/FileMutation.h"

namespace testsupport {

// Deals one random damage to a copy of the text: up to eight overwritten bytes, a cut at a random
// length, a stretch of up to 64 bytes copied elsewhere, or one removed. Empty text comes back as
// it is, because the position picker's size - 1 would wrap around at zero.
std::string mutate(const std::string& original, std::mt19937& random)
{
    std::string text = original;
    if (text.empty()) return text;
    auto anywhere = [&](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size - 1)(random); };
    switch (random() % 4) {
    case 0:
        for (int i = 0, flips = 1 + int(random() % 8); i < flips; ++i)
            text[anywhere(text.size())] = static_cast<char>(random() % 256);
        break;
    case 1: text.resize(anywhere(text.size())); break;
    case 2: {
        std::size_t from = anywhere(text.size());
        std::size_t length = std::min<std::size_t>(text.size() - from, 1 + random() % 64);
        text.insert(anywhere(text.size()), text.substr(from, length));
        break;
    }
    default: {
        std::size_t from = anywhere(text.size());
        text.erase(from, 1 + random() % 64);
        break;
    }
    }
    return text;
}

}  // namespace testsupport
