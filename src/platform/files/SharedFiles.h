// Files stored once in a package and found under several names: the browser's data package keeps
// one copy of each picture the themes share, and a list of the other names, each linked to that
// copy when the page starts. The list is text, a line for each name: "COPY<TAB>KEPT", both relative
// to the asset root.
#pragma once

#include <string>
#include <vector>

namespace platform {

inline constexpr const char* kSharedFilesList = "web-shared-files.txt";

struct SharedFile {
    std::string copy;
    std::string kept;
};

std::string formatSharedFiles(const std::vector<SharedFile>& files);
// A line without a tab, with an empty side, or with an absolute name or ".." in it is skipped (a
// damaged list must not link outside the root).
std::vector<SharedFile> parseSharedFiles(const std::string& text);

// Links every listed name under `root` to its kept copy (the folders are made as needed). Nothing
// happens where there is no list. Returns false with *problem set to a one-line reason naming the
// first name that could not be linked; the others are still linked.
bool linkSharedFiles(const std::string& root, std::string* problem);

}  // namespace platform
