// Mutations of good files, and scratch folders for them.
#include "platform/support/FileMutation.h"

#include <unistd.h>
#include <fstream>
#include <sstream>

namespace testsupport {

namespace fs = std::filesystem;

// Loads a file's bytes, damages a copy of them in one random way, and gives a test a folder to
// write into. The caller owns the generator, so with one standard library the same seed and the
// same order of calls repeat the same damage.
std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string mutate(const std::string& original, std::mt19937& random)
{
    std::string text = original;
    // Empty text must leave here, since size - 1 in the lambda below would wrap round to the
    // largest size_t.
    if (text.empty()) return text;
    auto anywhere = [&](std::size_t size) { return std::uniform_int_distribution<std::size_t>(0, size - 1)(random); };
    switch (random() % 4) {
    case 0:
        for (int i = 0, flips = 1 + int(random() % 8); i < flips; ++i)
            text[anywhere(text.size())] = static_cast<char>(random() % 256);
        break;
    // The new size is at most size - 1, so a cut loses at least one byte.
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

ScratchFolder::ScratchFolder(const std::string& purpose)
    : path_(fs::temp_directory_path() / ("vantrobel-" + purpose + "-" + std::to_string(::getpid())))
{
    fs::create_directories(path_);
}

ScratchFolder::~ScratchFolder()
{
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

}  // namespace testsupport
