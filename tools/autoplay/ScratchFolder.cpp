// Making the scratch folder, removing it at exit, and sweeping up those of killed players.
#include "ScratchFolder.h"

#include <signal.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace autoplay {

namespace {

namespace fs = std::filesystem;

// The folder's name holds its process: "vantrobel-autoplay-<pid>-XXXXXX".
constexpr std::string_view kPrefix = "vantrobel-autoplay-";

// Never deleted, because removeMadeFolders reads it from an exit handler, when other statics may
// already be gone.
std::vector<std::string>& madeFolders()
{
    static std::vector<std::string>* folders = new std::vector<std::string>();  // outlives every static
    return *folders;
}

void removeMadeFolders()
{
    for (const std::string& folder : madeFolders()) {
        std::error_code ignored;
        // The error_code form keeps a file system error from throwing during exit, and the
        // remaining folders still get their turn.
        fs::remove_all(folder, ignored);
    }
    madeFolders().clear();
}

// Signal 0 sends nothing and only tests for the process. A refusal for lack of permission means it
// exists, so ESRCH alone counts as ended.
bool processHasEnded(long pid) { return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

}  // namespace

long scratchFolderOwner(const std::string& name)
{
    if (name.compare(0, kPrefix.size(), kPrefix) != 0) return 0;
    const std::size_t digits = kPrefix.size();
    const std::size_t dash = name.find('-', digits);
    // The 7 is the dash and mkdtemp's six characters: "vantrobel-autoplay-4321-AbC123" gives 4321.
    if (dash == std::string::npos || dash == digits || name.size() - dash != 7) return 0;
    long pid = 0;
    for (std::size_t i = digits; i < dash; ++i) {
        // Testing before the multiplication keeps pid at 1,000,000,009 or less, within 32 bits.
        if (name[i] < '0' || name[i] > '9' || pid > 100'000'000) return 0;
        pid = pid * 10 + (name[i] - '0');
    }
    return pid;
}

void removeScratchFoldersOfEndedPlayers(const std::string& temp)
{
    std::error_code failure;
    for (fs::directory_iterator entry(temp, failure), end; !failure && entry != end; entry.increment(failure)) {
        const long owner = scratchFolderOwner(entry->path().filename().string());
        std::error_code ignored;
        // Owner 0 must not reach kill, where it would mean the caller's own process group.
        if (owner > 0 && processHasEnded(owner) && entry->is_directory(ignored)) fs::remove_all(entry->path(), ignored);
    }
}

std::string makeScratchFolder(std::string& error)
{
    std::error_code failure;
    const fs::path found = fs::temp_directory_path(failure);
    const fs::path temp = failure ? fs::path("/tmp") : found;
    // The static's initialiser runs the sweep once per process, before the first folder is made.
    static const bool swept = (removeScratchFoldersOfEndedPlayers(temp.string()), true);
    (void)swept;
    std::string pattern = (temp / (std::string(kPrefix) + std::to_string(::getpid()) + "-XXXXXX")).string();
    // mkdtemp replaces the X's inside pattern itself, so from here on pattern is the real path.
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
