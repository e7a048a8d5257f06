// Making the scratch folder and removing it at exit.
#include "ScratchFolder.h"

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace autoplay {

namespace {

std::vector<std::string>& madeFolders()
{
    static std::vector<std::string>* folders = new std::vector<std::string>();  // outlives every static
    return *folders;
}

void removeMadeFolders()
{
    for (const std::string& folder : madeFolders()) {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    madeFolders().clear();
}

}  // namespace

std::string makeScratchFolder(std::string& error)
{
    std::error_code failure;
    const std::filesystem::path temp = std::filesystem::temp_directory_path(failure);
    std::string pattern = ((failure ? std::filesystem::path("/tmp") : temp) / "vantrobel-autoplay-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) {
        error = "cannot make a scratch data directory from " + pattern;
        return {};
    }
    // Registered before the game's first object exists, so that it runs after the last save the
    // game writes at exit.
    static const bool registered = std::atexit(removeMadeFolders) == 0;
    (void)registered;
    madeFolders().push_back(pattern);
    return pattern;
}

}  // namespace autoplay
