// Remembered lookups of asset names, dropped when where names are looked up changes.
#include "platform/files/ResolvedPaths.h"

#include "platform/files/FileUtils.h"

#include <filesystem>

namespace platform {

const std::string& ResolvedPaths::find(const std::string& name)
{
    static const std::string kNone;
    const FileUtils& files = FileUtils::getInstance();
    if (generation_ != files.lookupGeneration()) {
        paths_.clear();
        generation_ = files.lookupGeneration();
    }
    if (auto known = paths_.find(name); known != paths_.end()) return known->second;
    const std::string resolved = files.fullPathForFilename(name);
    if (resolved.empty()) return kNone;
    return paths_.emplace(name, std::filesystem::path(resolved).lexically_normal().string()).first->second;
}

}  // namespace platform
