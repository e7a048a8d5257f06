// Named sprite frames, most of them loaded from ".plist" atlases. Frame names are global: a frame
// added under a name that is already taken replaces the earlier one.
#pragma once

#include "platform/base/Ref.h"
#include "platform/files/ResolvedPaths.h"

#include <map>
#include <set>
#include <string>

namespace platform {

class SpriteFrame;
class Texture;

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;
    ~SpriteFrameCache();

    // Adds every frame of the atlas. Its texture is the metadata's "textureFileName", taken
    // relative to the plist's folder, or else the plist's own name with ".png" for ".plist".
    // Loading an atlas that is already loaded does nothing. False, with one warning naming the
    // file and the fault, when the plist or its texture cannot be read; no frame is added then.
    bool addSpriteFramesWithFile(const std::string& plist);
    // The same with the texture named by the caller (looked up as given, not relative to the plist).
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool addSpriteFramesWithFile(const std::string& plist, Texture* texture);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    // Null when there is no such frame; does not warn (callers probe for optional frames).
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    // Removes exactly the frames that this atlas added and that no later addition replaced.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFramesFromTexture(Texture* texture);
    // Drops the frames that nothing but the cache holds.
    void removeUnusedSpriteFrames();
    void removeAllSpriteFrames();

    bool isAtlasLoaded(const std::string& plist) const;
    std::size_t getSpriteFrameCount() const { return frames_.size(); }

private:
    SpriteFrameCache() = default;
    // The atlas's file with its path made plain, or the name itself when there is no such file.
    const std::string& atlasKey(const std::string& plist) const;
    bool loadAtlas(const std::string& plist, const std::string* textureFile, Texture* texture);
    // Forgets the atlases none of whose frames is left.
    void forgetEmptiedAtlases();

    struct Entry {
        RefPtr<SpriteFrame> frame;
        std::string atlas;  // key of the atlas that added it, "" for frames added one by one
    };
    std::map<std::string, Entry> frames_;
    std::set<std::string> loadedAtlases_;
    mutable ResolvedPaths paths_;
};

}  // namespace platform
