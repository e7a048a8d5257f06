// Where the generator's output goes: files under the asset root, written only when their bytes
// change, and a manifest line for each name the game can ask for. Safe to call from the worker
// threads at once.
#pragma once

#include "Atlas.h"
#include "Image.h"

#include "platform/textures/TextureCipher.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

// Atlases whose texture reaches this many pixels are written enciphered.
inline constexpr long kEncipherFromPixels = 256L * 256L;

class AssetSink {
public:
    AssetSink(std::string root, const platform::TextureKey& key, bool keepForSheets);

    void writeImage(const std::string& name, const Image& image, bool encipher = false);
    // A strip image of `count` square-ish frames side by side, each frameWidth × frameHeight.
    void writeStrip(const std::string& name, const Image& image, int frameWidth, int frameHeight, int count);
    // `plistName` like "turret/gourd.plist"; the texture goes beside it under the atlas's texture name.
    void writeAtlas(const std::string& plistName, Atlas& atlas);
    // An atlas whose frames go on texture pages shared with the other atlases of its page group
    // `pageStem` ("turret/page" makes "turret/page1.png", ...). The plist keeps its name and frames;
    // pages and plists are written by writePages, once every job has added its atlases.
    void addToPages(const std::string& pageStem, const std::string& plistName, Atlas atlas);
    // Packs each page group (atlases by plist name, filled page by page) and writes its pages and
    // plists; each plist names its page relative to its own folder.
    void writePages();
    // Pages are as wide as the smallest texture limit of the phones we aim at and at most as tall
    // as the common one, so that one page holds every picture of a battle.
    static constexpr int kPageWidth = 2048;
    static constexpr int kPageMaxHeight = 4096;

    void writeSound(const std::string& name, const std::vector<std::uint8_t>& bytes);
    void writeText(const std::string& name, const std::string& text);
    // A fault of the generator itself (a kind without a drawing, art cut off at its frame): it is
    // reported at once and the run fails.
    void reportError(const std::string& message);

    // Sorted manifest text; false from ok() after any write failed (each failure was reported).
    std::string manifest() const;
    bool ok() const;

    struct SheetItem {
        std::string name;                // atlas plist or strip image name
        std::shared_ptr<const Image> image;  // texture or strip; atlases on one page share it
        std::vector<AtlasFrame> frames;  // empty for strips
        int stripFrameWidth = 0, stripFrameHeight = 0, stripCount = 0;
    };
    std::vector<SheetItem> sheetItems() const;
    // What a sink kept for review holds, by the names the game asks for: a picture file, or an
    // atlas frame rebuilt at its full size. Nothing when it was not made.
    std::optional<Image> keptImage(const std::string& name) const;
    std::optional<Image> keptFrame(const std::string& plistName, const std::string& frameName) const;

    int filesWritten() const;
    int filesUnchanged() const;

private:
    void writeBytes(const std::string& name, const std::vector<std::uint8_t>& bytes);
    void addLine(std::string line);
    void writePlist(const std::string& plistName, const Atlas& atlas, const std::string& textureName,
                    const std::shared_ptr<const Image>& texture);

    std::string root_;
    platform::TextureKey key_;
    bool keepForSheets_;
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    std::vector<SheetItem> sheetItems_;
    std::map<std::string, Image> keptImages_;
    // Page group → (plist name → atlas) waiting for writePages.
    std::map<std::string, std::map<std::string, Atlas>> paged_;
    bool failed_ = false;
    int written_ = 0;
    int unchanged_ = 0;
};

}  // namespace assetgen
