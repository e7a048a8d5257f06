// What the built asset root itself holds, read from its files rather than from the generator's
// manifest: atlas plists and their frames, picture sizes. The asset tests check the root
// against the names the game asks for through these.
#pragma once

#include "assetgen/support/AssetManifest.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace assetgen_test {

struct RootFrame {
    int x = 0, y = 0, width = 0, height = 0;  // the kept part in the texture
    Size source;                              // the picture as drawn
};

struct RootAtlas {
    std::string texture;  // the texture's name in the root, beside the plist
    std::map<std::string, RootFrame> frames;
};

// The atlas "plist" (a name under the asset root), parsed once; nothing when the file is missing
// or is not a frame atlas.
const RootAtlas* rootAtlas(const std::string& plist);
// Every ".plist" file under the asset root, by its name under the root.
std::vector<std::string> plistsInRoot();
// The size of the picture file `name` under the root (deciphered when it is enciphered).
std::optional<Size> rootPictureSize(const std::string& name);

}  // namespace assetgen_test
