// The example maps the Tiled editor ships (Debian package tiled, in /usr/share/doc/tiled/examples),
// copied into a test's own folder the way the editor would open them: Debian keeps some of them
// gzip-compressed, and the copy holds them as plain files. Tests that read maps made by other
// people's hands read these.
#pragma once

#include "support/TempFolder.h"

#include <zlib.h>

#include <filesystem>
#include <optional>
#include <string>

namespace testsupport {

inline constexpr const char* kTiledExamples = "/usr/share/doc/tiled/examples";

// Why the examples cannot be read ("" when they can): with the editor installed they must be there,
// so a missing folder is a fault of the machine, not a reason to skip.
inline std::string tiledExamplesProblem()
{
    std::error_code ignored;
    if (std::filesystem::is_directory(kTiledExamples, ignored)) return {};
    if (std::filesystem::exists("/usr/bin/tiled", ignored))
        return std::string("Tiled is installed but its examples are missing from ") + kTiledExamples;
    return std::string("the Tiled editor's examples are missing from ") + kTiledExamples +
           " (install the Debian package tiled)";
}

inline std::optional<std::string> gunzipFile(const std::filesystem::path& path)
{
    gzFile file = gzopen(path.c_str(), "rb");
    if (!file) return std::nullopt;
    std::string text;
    char buffer[16384];
    int count = 0;
    while ((count = gzread(file, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(count));
    const bool whole = count == 0;
    gzclose(file);
    if (!whole) return std::nullopt;
    return text;
}

class TiledExamples {
public:
    enum class Pictures { kept, leftOut };

    // Copies every example into a folder of its own, each "NAME.gz" as NAME decompressed, and with
    // Pictures::leftOut without the PNG pictures the maps name.
    explicit TiledExamples(Pictures pictures) : folder_(pictures == Pictures::kept ? "tiled" : "tiled-nopictures")
    {
        namespace fs = std::filesystem;
        problem_ = tiledExamplesProblem();
        if (!problem_.empty()) return;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kTiledExamples)) {
            if (!entry.is_regular_file()) continue;
            fs::path relative = fs::relative(entry.path(), kTiledExamples);
            if (pictures == Pictures::leftOut && relative.extension() == ".png") continue;
            const fs::path into = fs::path(folder_.path()) / relative;
            fs::create_directories(into.parent_path());
            if (relative.extension() != ".gz") {
                fs::copy_file(entry.path(), into);
                continue;
            }
            std::optional<std::string> text = gunzipFile(entry.path());
            if (!text) {
                problem_ = "cannot decompress " + entry.path().string();
                return;
            }
            writeFile(into.parent_path() / into.stem(), *text);
        }
    }

    // "" when the copy is complete; otherwise the reason, for the test to fail with.
    const std::string& problem() const { return problem_; }
    // The copy of `name` (relative to the examples folder).
    std::string operator/(const std::string& name) const { return folder_ / name; }

private:
    TempFolder folder_;
    std::string problem_;
};

}  // namespace testsupport
