// Which folders of the tree may include headers from which others: the game's layers from the platform up
// to the app, the tools and the test suites. A file may use its own folder and the folders its rule names.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace layering {

// One include a file may not have, or a file in a folder no rule knows (then `include` is empty).
struct Violation {
    std::string file;     // relative to the tree's root, as "src/platform/base/Random.cpp"
    int line = 0;         // 1-based; 0 for a folder without a rule
    std::string include;  // as written, with its quotes or angle brackets
    std::string reason;
};

// "src/platform/base/Random.cpp:3: #include "data/TurretType.h": platform may use only platform"
std::string describe(const Violation& violation);

// Checks every source and header below src/, tools/ and tests/ of `root` (test fixtures excepted).
std::vector<Violation> findViolations(const std::filesystem::path& root);

// Checks `text` as the contents of the file `file` (relative to `root`), whether or not that file exists;
// its includes are looked up in the tree below `root`.
std::vector<Violation> findViolationsInText(const std::filesystem::path& root, const std::string& file,
                                            const std::string& text);

}  // namespace layering
