// The game starts only the levels its level list names, so a level root written by a test borrows
// the built game's list (every shipped theme and map).
#pragma once

#include <filesystem>

namespace levelstest {

inline void lendGameLevelList(const std::filesystem::path& root)
{
    std::filesystem::create_directories(root / "data");
    std::filesystem::copy_file(VANTROBEL_ASSET_ROOT "/data/subject.txt", root / "data/subject.txt",
                               std::filesystem::copy_options::overwrite_existing);
}

}  // namespace levelstest
