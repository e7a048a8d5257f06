// Reading the generator's manifest of the built asset root.
#include "assetgen/support/AssetManifest.h"

#include "assetgen/support/DecodedPicture.h"

#include <cstdio>
#include <sstream>

namespace assetgen_test {

// Turns the generator's text manifest into maps and sets that the tests can query, and gives them
// raw asset bytes and numbered names. The manifest is parsed on the first call and kept for the
// life of the process, so one written later is not seen. Asset names are appended to kRoot as they
// are, which is why it must end in a slash.
const std::string kRoot = std::string(VANTROBEL_BUILD_DIR) + "/assets/";

const Manifest& manifest()
{
    static const Manifest m = [] {
        Manifest out;
        bool found = false;
        const std::vector<std::uint8_t> bytes = readWholeFile(kRoot + "assetgen-manifest.txt", &found);
        if (!found) return out;
        out.loaded = true;
        std::istringstream in(std::string(bytes.begin(), bytes.end()));
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream words(line);
            std::string kind, name;
            // The first word decides how the rest of the line is read; a kind not handled below is
            // skipped without an error.
            words >> kind >> name;
            if (kind == "image") {
                Size s;
                std::string how;
                words >> s.width >> s.height >> how;
                out.images[name] = {s, how == "enciphered"};
            } else if (kind == "strip") {
                Size s;
                int count = 0;
                words >> s.width >> s.height >> count;
                out.strips[name] = {s, count};
            } else if (kind == "atlas") {
                words >> out.atlases[name];
            } else if (kind == "frame") {
                std::string frame;
                Size s;
                words >> frame >> s.width >> s.height;
                out.frames[name][frame] = s;
            } else if (kind == "sound") {
                out.sounds.insert(name);
            } else if (kind == "file") {
                out.files.insert(name);
            }
        }
        return out;
    }();
    return m;
}

std::vector<std::uint8_t> readAsset(const std::string& name)
{
    bool found = false;
    std::vector<std::uint8_t> bytes = readWholeFile(kRoot + name, &found);
    // These checks are not fatal, so the caller still receives the vector, possibly empty, and
    // must test its size before indexing.
    EXPECT_TRUE(found) << name << " is missing";
    EXPECT_FALSE(bytes.empty()) << name << " is empty";
    return bytes;
}

std::string format(const char* pattern, const std::string& a, int b, int c)
{
    // A name longer than 127 characters is cut off, as snprintf keeps the last place for the
    // terminator.
    char text[128];
    std::snprintf(text, sizeof text, pattern, a.c_str(), b, c);
    return text;
}

std::string format(const char* pattern, int a, int b, int c)
{
    char text[128];
    std::snprintf(text, sizeof text, pattern, a, b, c);
    return text;
}

}  // namespace assetgen_test
