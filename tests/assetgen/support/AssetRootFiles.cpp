// Reading plists and picture headers straight from the asset root.
#include "assetgen/support/AssetRootFiles.h"

#include "BuildKeys.h"
#include "assetgen/support/DecodedPicture.h"
#include "platform/textures/TextureCipher.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <mutex>

namespace assetgen_test {

namespace {

// Answers from the files themselves whether an atlas, frame or picture exists and how large it is.
// Atlas questions go through rootAtlas, which parses a plist once and remembers the result;
// pictures are read again on each call, deciphered if need be, and measured from their PNG header.
// The functions at the end turn a missing result into false or 0 × 0, so tests can ask without
// handling optionals.
std::optional<RootAtlas> parseAtlas(const std::string& plist)
{
    bool found = false;
    const std::vector<std::uint8_t> bytes = readWholeFile(kRoot + plist, &found);
    pugi::xml_document doc;
    if (!found || !doc.load_buffer(bytes.data(), bytes.size())) return std::nullopt;
    RootAtlas atlas;
    bool hasFrames = false;
    const pugi::xml_node top = doc.child("plist").child("dict");
    for (pugi::xml_node key = top.child("key"); key; key = key.next_sibling("key")) {
        const std::string section = key.text().get();
        const pugi::xml_node dict = key.next_sibling("dict");
        if (section == "metadata") {
            for (pugi::xml_node field = dict.child("key"); field; field = field.next_sibling("key")) {
                // The texture is named relative to the plist's folder: turret/newTurretHint.plist
                // contributes turret/. Without a slash rfind gives npos, and adding 1 wraps to 0,
                // which leaves the prefix empty.
                if (std::string(field.text().get()) == "textureFileName")
                    atlas.texture = plist.substr(0, plist.rfind('/') + 1) + field.next_sibling().text().get();
            }
        }
        if (section != "frames") continue;
        hasFrames = true;
        for (pugi::xml_node name = dict.child("key"); name; name = name.next_sibling("key")) {
            RootFrame frame;
            const pugi::xml_node fields = name.next_sibling("dict");
            for (pugi::xml_node f = fields.child("key"); f; f = f.next_sibling("key")) {
                const std::string field = f.text().get();
                const char* value = f.next_sibling().text().get();
                if (field == "frame")
                    std::sscanf(value, "{{%d,%d},{%d,%d}}", &frame.x, &frame.y, &frame.width, &frame.height);
                if (field == "sourceSize") std::sscanf(value, "{%d,%d}", &frame.source.width, &frame.source.height);
            }
            atlas.frames[name.text().get()] = frame;
        }
    }
    // A plist without a frames section is not an atlas; one whose section is empty still is.
    if (!hasFrames) return std::nullopt;
    return atlas;
}

}  // namespace

const RootAtlas* rootAtlas(const std::string& plist)
{
    static std::mutex mutex;
    static std::map<std::string, std::optional<RootAtlas>> cache;
    std::lock_guard<std::mutex> lock(mutex);
    auto found = cache.find(plist);
    // A failed parse is stored too, as an empty optional, so a bad plist is not read again.
    // Nothing is ever erased and map entries stay put on insertion, so the returned pointer
    // remains valid after the lock is released.
    if (found == cache.end()) found = cache.emplace(plist, parseAtlas(plist)).first;
    return found->second ? &*found->second : nullptr;
}

std::vector<std::string> plistsInRoot()
{
    namespace fs = std::filesystem;
    std::vector<std::string> names;
    std::error_code error;
    for (fs::recursive_directory_iterator it(kRoot, error), end; !error && it != end; it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".plist")
            names.push_back(fs::relative(it->path(), kRoot).generic_string());
    }
    // Directory iteration has no fixed order; sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<Size> rootPictureSize(const std::string& name)
{
    bool found = false;
    std::vector<std::uint8_t> bytes = readWholeFile(kRoot + name, &found);
    if (!found) return std::nullopt;
    if (platform::isEncipheredTexture(bytes)) {
        platform::TextureKey key;
        for (int part = 0; part < 4; ++part) key.parts[part] = buildkeys::kTextureKey[part];
        std::string error;
        auto plain = platform::decipherTexture(bytes, key, &error);
        // A picture that cannot be deciphered has no size, so hasPicture reports it as missing.
        if (!plain) return std::nullopt;
        bytes = *plain;
    }
    // The PNG signature, then the header chunk with the width and height, big-endian.
    if (bytes.size() < 24 || bytes[1] != 'P' || bytes[12] != 'I' || bytes[15] != 'R') return std::nullopt;
    auto word = [&](std::size_t at) {
        // The highest byte comes first: 0, 0, 3, 128 gives 3 * 256 + 128 = 896.
        return static_cast<int>(bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3]);
    };
    return Size{word(16), word(20)};
}

bool rootHasFrame(const std::string& plist, const std::string& frame)
{
    const RootAtlas* atlas = rootAtlas(plist);
    return atlas && atlas->frames.count(frame) > 0;
}

Size rootFrameSize(const std::string& plist, const std::string& frame)
{
    const RootAtlas* atlas = rootAtlas(plist);
    if (!atlas || !atlas->frames.count(frame)) return Size{};
    return atlas->frames.at(frame).source;
}

bool rootHasAtlas(const std::string& plist) { return rootAtlas(plist) != nullptr; }

Size rootPicture(const std::string& name) { return rootPictureSize(name).value_or(Size{}); }

}  // namespace assetgen_test
