// The generator's manifest of the built asset root, and the fixture the asset tests share.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace assetgen_test {

extern const std::string kRoot;

struct Size {
    int width = 0, height = 0;
};

struct Manifest {
    bool loaded = false;
    std::map<std::string, std::pair<Size, bool>> images;        // name → size, enciphered
    std::map<std::string, std::pair<Size, int>> strips;         // name → frame size, count
    std::map<std::string, std::string> atlases;                 // plist → texture
    std::map<std::string, std::map<std::string, Size>> frames;  // plist → frame → source size
    std::set<std::string> sounds;
    std::set<std::string> files;
};

// Read once from the asset root; `loaded` is false when the generator has not run.
const Manifest& manifest();
// The bytes of an asset; a missing or empty one fails the calling test.
std::vector<std::uint8_t> readAsset(const std::string& name);
std::string format(const char* pattern, const std::string& a, int b = 0, int c = 0);
std::string format(const char* pattern, int a, int b = 0, int c = 0);

// The asset root's own files (AssetRootFiles.cpp): whether its atlas `plist` has `frame`, and the
// frame's source size; whether the picture file is there, and its size (0 × 0 when it is not).
bool rootHasFrame(const std::string& plist, const std::string& frame);
Size rootFrameSize(const std::string& plist, const std::string& frame);
bool rootHasAtlas(const std::string& plist);
Size rootPicture(const std::string& name);

class AssetRoot : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(manifest().loaded) << "no manifest in " << kRoot << ": build the target vantrobel_assets first";
    }
    // These read the asset root itself, so that they see what the game will find there.
    static bool hasFrame(const std::string& plist, const std::string& frame) { return rootHasFrame(plist, frame); }
    static Size frameSize(const std::string& plist, const std::string& frame) { return rootFrameSize(plist, frame); }
    static bool hasAtlas(const std::string& plist) { return rootHasAtlas(plist); }
    static bool hasPicture(const std::string& name) { return rootPicture(name).width > 0; }
    static Size pictureSize(const std::string& name) { return rootPicture(name); }
};

}  // namespace assetgen_test
