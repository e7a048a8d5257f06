// vantrobel-encipher IN.png OUT: writes the enciphered form of a PNG under the build's texture key,
// for the asset generator and for anyone adding a picture by hand.
#include "BuildKeys.h"
#include "platform/textures/TextureCipher.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Reads in binary so that no byte is translated. An empty file reads successfully as zero bytes
// and is turned down later by the signature check.
bool readFile(const std::string& path, std::vector<std::uint8_t>& bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// Writes beside the target and renames at the end, so a failed write leaves an existing target as
// it was.
bool writeFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    const std::string temporary = path + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Flushed and checked here, since a full disk may show only now; the block's end then
        // closes the file before the rename.
        if (!out.flush()) return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // Exit codes: 2 for wrong usage, 1 for a file that fails, 0 once the output is in place.
    if (argc != 3) {
        std::fprintf(stderr, "usage: vantrobel-encipher IN.png OUT\n");
        return 2;
    }
    std::vector<std::uint8_t> png;
    if (!readFile(argv[1], png)) {
        std::fprintf(stderr, "vantrobel-encipher: cannot read '%s'\n", argv[1]);
        return 1;
    }
    static const std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The size comes first because the comparison reads eight bytes.
    if (png.size() < 8 || !std::equal(kPngSignature, kPngSignature + 8, png.begin())) {
        std::fprintf(stderr, "vantrobel-encipher: '%s' is not a PNG file\n", argv[1]);
        return 1;
    }
    platform::TextureKey key;
    for (int part = 0; part < 4; ++part) key.parts[part] = buildkeys::kTextureKey[part];
    if (!writeFile(argv[2], platform::encipherTexture(png, key))) {
        std::fprintf(stderr, "vantrobel-encipher: cannot write '%s'\n", argv[2]);
        return 1;
    }
    return 0;
}
