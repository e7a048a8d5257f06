// Finding the asset root from the program's own location, so that neither a build tree nor an installed
// game depends on the folder it was built in.
#include "app/desktop/AssetRootLocation.h"

#include "InstallLayout.h"

#include <unistd.h>
#include <cstdlib>
#include <filesystem>

namespace host {

namespace fs = std::filesystem;

namespace {

// The folder of the file a program path names, through any symbolic links, as the system's record has it.
std::string folderOfProgram(const fs::path& program)
{
    std::error_code error;
    const fs::path real = fs::canonical(program, error);
    return (error ? program.lexically_normal() : real).parent_path().string();
}

}  // namespace

std::vector<std::string> assetRootCandidates(const std::string& programFolder)
{
    const fs::path folder(programFolder);
    return {(folder / "assets").string(), (folder / installlayout::kAssetRootFromProgram).lexically_normal().string()};
}

std::string programFolderFromPath(const std::string& programPath, const std::string& searchPath)
{
    if (programPath.empty()) return {};
    std::error_code error;
    if (programPath.find('/') != std::string::npos) {
        const fs::path program = fs::absolute(programPath, error);
        return error ? std::string() : folderOfProgram(program);
    }
    // An empty entry in PATH stands for the current folder.
    std::size_t start = 0;
    while (start <= searchPath.size()) {
        std::size_t end = searchPath.find(':', start);
        if (end == std::string::npos) end = searchPath.size();
        const fs::path folder = searchPath.substr(start, end - start);
        const fs::path candidate = fs::absolute(folder.empty() ? fs::path(".") : folder, error) / programPath;
        if (!error && fs::is_regular_file(candidate, error) && access(candidate.c_str(), X_OK) == 0)
            return folderOfProgram(candidate);
        start = end + 1;
    }
    return {};
}

std::string runningProgramFolder(const std::string& programPath)
{
    // The link names the program itself, whatever symbolic link or PATH entry it was started through.
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (!error && program.is_absolute()) return program.parent_path().string();
    const char* searchPath = std::getenv("PATH");
    return programFolderFromPath(programPath, searchPath ? searchPath : "");
}

std::string assetRootFor(const std::string& programFolder)
{
    const std::vector<std::string> candidates = assetRootCandidates(programFolder.empty() ? "." : programFolder);
    for (const std::string& candidate : candidates) {
        std::error_code error;
        if (fs::is_directory(candidate, error)) return candidate;
    }
    return candidates.front();
}

std::string locateAssetRoot(const std::string& programPath) { return assetRootFor(runningProgramFolder(programPath)); }

}  // namespace host
