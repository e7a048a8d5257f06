// A folder of its own for one test, removed with everything in it when the test ends, and the
// small file helpers the tests that write files share. Every test that needs a scratch folder
// makes it here.
#pragma once

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace testsupport {

class TempFolder {
public:
    // Under the system's temporary folder, named "vantrobel-<kind>-" and six random characters.
    explicit TempFolder(const std::string& kind = "test")
    {
        std::string pattern = (std::filesystem::temp_directory_path() / ("vantrobel-" + kind + "-XXXXXX")).string();
        if (!::mkdtemp(pattern.data())) {
            // Going on would write the test's files into the wrong place.
            std::perror(pattern.c_str());
            std::abort();
        }
        path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// A folder for the whole test program, for what the game writes once more as the program ends (its
// data object saves at exit): made on the first call, removed after every object of static
// storage made after that call is gone. Call it before the game's objects exist.
inline std::string processTempFolder(const std::string& kind)
{
    static TempFolder* folder = nullptr;
    if (!folder) {
        folder = new TempFolder(kind);
        std::atexit([] {
            delete folder;
            folder = nullptr;
        });
    }
    return folder->path();
}

inline void writeFile(const std::string& path, const std::string& content)
{
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

inline std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace testsupport
