/*
 * Writes and reads the list of shared names and turns it into symbolic links under an asset root.
 * `linkSharedFiles` loads the list, has `parseSharedFiles` reduce it to the usable pairs, and
 * replaces each `copy` with a link to its `kept` file. A pair that fails does not stop the ones
 * after it, and since an existing `copy` is replaced, linking can be repeated.
 */
#include "platform/files/SharedFiles.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {

namespace fs = std::filesystem;

namespace {

// Compares whole path components, so "a/../b" is refused while a file called "a..b" passes.
bool staysInside(const std::string& name)
{
    if (name.empty()) return false;
    const fs::path path(name);
    if (path.is_absolute()) return false;
    for (const fs::path& part : path)
        if (part == "..") return false;
    return true;
}

}  // namespace

std::string formatSharedFiles(const std::vector<SharedFile>& files)
{
    std::string text;
    for (const SharedFile& file : files) text += file.copy + "\t" + file.kept + "\n";
    return text;
}

std::vector<SharedFile> parseSharedFiles(const std::string& text)
{
    std::vector<SharedFile> files;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // A list saved with CRLF endings would otherwise leave a "\r" at the end of the kept name.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        SharedFile file{line.substr(0, tab), line.substr(tab + 1)};
        // A name paired with itself is dropped too, as linking would delete the only copy and
        // leave a link to itself.
        if (staysInside(file.copy) && staysInside(file.kept) && file.copy != file.kept) files.push_back(file);
    }
    return files;
}

bool linkSharedFiles(const std::string& root, std::string* problem)
{
    const fs::path list = fs::path(root) / kSharedFilesList;
    std::ifstream in(list, std::ios::binary);
    if (!in) return true;
    std::ostringstream text;
    text << in.rdbuf();
    bool allLinked = true;
    for (const SharedFile& file : parseSharedFiles(text.str())) {
        const fs::path copy = fs::path(root) / file.copy;
        const fs::path kept = fs::path(root) / file.kept;
        std::error_code error;
        // Checked before anything is removed, so when the kept file is missing, whatever stands at
        // `copy` stays there.
        if (!fs::is_regular_file(kept, error)) {
            // `allLinked` is still true only at the first failure, which keeps later ones from
            // overwriting its reason; `problem` may be null.
            if (allLinked && problem) *problem = "shared file " + file.copy + ": its copy " + file.kept + " is missing";
            allLinked = false;
            continue;
        }
        fs::create_directories(copy.parent_path(), error);
        // `create_symlink` fails on a name that exists, so the old entry goes first. Each call
        // resets `error`, and if the folder or the removal failed, the link fails as well, so
        // testing after the last call is enough.
        fs::remove(copy, error);
        fs::create_symlink(kept, copy, error);
        if (error) {
            if (allLinked && problem) *problem = "cannot link shared file " + file.copy + ": " + error.message();
            allLinked = false;
        }
    }
    return allLinked;
}

}  // namespace platform
