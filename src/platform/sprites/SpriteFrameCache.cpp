// Loading atlases into the frame cache, and taking them out again.
#include "platform/sprites/SpriteFrameCache.h"

#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"
#include "platform/sprites/PlistValue.h"
#include "platform/sprites/SpriteAtlas.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/sprites/TextureCache.h"

#include <unordered_map>

namespace platform {

namespace {

// The slash stays on the result, so a file name can be appended as it is: "ui/menu.plist" gives
// "ui/", and "menu.plist" gives "".
std::string folderOf(const std::string& path)
{
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string defaultTextureName(const std::string& plist)
{
    std::size_t slash = plist.find_last_of('/');
    std::size_t dot = plist.find_last_of('.');
    // A dot counts as the start of the extension only after the last slash: "ui/menu.plist"
    // becomes "ui/menu.png", while "v1.2/menu" keeps its folder's dot and becomes "v1.2/menu.png".
    std::string stem =
        (dot != std::string::npos && (slash == std::string::npos || dot > slash)) ? plist.substr(0, dot) : plist;
    return stem + ".png";
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance()
{
    static SpriteFrameCache instance;
    return &instance;
}

// Destroying the map releases its frames, and SpriteFrame is a complete type here, while the
// header only declares it.
SpriteFrameCache::~SpriteFrameCache() = default;

const std::string& SpriteFrameCache::atlasKey(const std::string& plist) const
{
    // The result may refer to the caller's own argument, so it must not outlive that string.
    const std::string& resolved = paths_.find(plist);
    return resolved.empty() ? plist : resolved;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return loadAtlas(plist, nullptr, nullptr); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile)
{
    return loadAtlas(plist, &textureFile, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture* texture)
{
    // Null has to be refused here, since loadAtlas takes a null texture to mean that it should
    // find one by name.
    if (!texture) {
        logWarning("sprite atlas '" + plist + "': no texture given");
        return false;
    }
    return loadAtlas(plist, nullptr, texture);
}

// Everything that can fail comes before the first frame is stored, so a failed load leaves the
// cache's frames as they were. A given texture takes precedence over a texture file name.
bool SpriteFrameCache::loadAtlas(const std::string& plist, const std::string* textureFile, Texture* texture)
{
    const std::string& key = atlasKey(plist);  // stays valid: nothing below asks for another key
    // An atlas counts as loaded while this key is in the set, so a second call with another
    // texture does not swap it; its frames must be removed first.
    if (loadedAtlases_.count(key)) return true;
    auto text = FileUtils::getInstance().getStringFromFile(plist);
    if (!text) {
        logWarning("sprite atlas '" + plist + "': file not found");
        return false;
    }
    std::string error;
    auto root = PlistValue::parse(*text, &error);
    std::optional<SpriteAtlas> atlas;
    if (root) atlas = SpriteAtlas::read(*root, &error);
    if (!atlas) {
        logWarning("sprite atlas '" + plist + "': " + error);
        return false;
    }
    if (!texture) {
        // For "ui/menu.plist" whose metadata names "sheet.png", this gives "ui/sheet.png"; without
        // that name it gives "ui/menu.png".
        std::string textureName = textureFile                      ? *textureFile
                                  : atlas->textureFileName.empty() ? defaultTextureName(plist)
                                                                   : folderOf(plist) + atlas->textureFileName;
        texture = TextureCache::getInstance()->addImage(textureName);  // warns on its own
        if (!texture) return false;
    }
    for (const AtlasFrame& source : atlas->frames) {
        SpriteFrame* frame =
            SpriteFrame::create(texture, source.rect, source.rotated, source.offset, source.originalSize);
        // Assigning replaces both the frame and its atlas key, so the name now belongs to this
        // atlas. Aliases share the one SpriteFrame object, each name holding its own reference.
        frames_[source.name] = Entry{frame, key};
        for (const std::string& alias : source.aliases) frames_[alias] = Entry{frame, key};
    }
    loadedAtlases_.insert(key);
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    assert(frame);
    frames_[name] = Entry{frame, std::string()};
    // The new entry may have replaced the last frame of an atlas, which then must become loadable
    // again.
    forgetEmptiedAtlases();
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const
{
    // The pointer is borrowed: a later removal or replacement drops the cache's reference, so a
    // caller that keeps the frame needs its own.
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.frame.get();
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    // Only this name goes; aliases of the same frame stay.
    frames_.erase(name);
    forgetEmptiedAtlases();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist)
{
    std::string key = atlasKey(plist);
    for (auto it = frames_.begin(); it != frames_.end();) {
        // A name taken over by a later addition carries another key and is skipped. erase returns
        // the next entry, which keeps the iterator valid.
        it = it->second.atlas == key ? frames_.erase(it) : std::next(it);
    }
    loadedAtlases_.erase(key);
}

void SpriteFrameCache::removeSpriteFramesFromTexture(Texture* texture)
{
    for (auto it = frames_.begin(); it != frames_.end();) {
        it = it->second.frame->getTexture() == texture ? frames_.erase(it) : std::next(it);
    }
    // An atlas that still has frames on other textures stays loaded.
    forgetEmptiedAtlases();
}

void SpriteFrameCache::removeUnusedSpriteFrames()
{
    // A frame under several names (aliases) holds one reference per name in the cache.
    std::unordered_map<const SpriteFrame*, unsigned> heldByCache;
    for (const auto& [name, entry] : frames_) ++heldByCache[entry.frame.get()];
    for (auto it = frames_.begin(); it != frames_.end();) {
        const SpriteFrame* frame = it->second.frame.get();
        // The comparison is "at most" because the tally is not lowered as names are erased. With
        // two names and no other holder, the count is 2 against 2, then 1 against 2, so both go.
        // One outside holder makes it 3 against 2, and both stay.
        it = frame->getReferenceCount() <= heldByCache[frame] ? frames_.erase(it) : std::next(it);
    }
    forgetEmptiedAtlases();
}

void SpriteFrameCache::removeAllSpriteFrames()
{
    frames_.clear();
    loadedAtlases_.clear();
}

bool SpriteFrameCache::isAtlasLoaded(const std::string& plist) const
{
    return loadedAtlases_.count(atlasKey(plist)) != 0;
}

// Collects the atlas keys still found in the frames and drops the other loaded ones. This walks
// the whole cache, so removing many names one by one costs a full walk each time.
void SpriteFrameCache::forgetEmptiedAtlases()
{
    std::set<std::string> stillUsed;
    for (const auto& [name, entry] : frames_) {
        if (!entry.atlas.empty()) stillUsed.insert(entry.atlas);
    }
    for (auto it = loadedAtlases_.begin(); it != loadedAtlases_.end();) {
        it = stillUsed.count(*it) ? std::next(it) : loadedAtlases_.erase(it);
    }
}

}  // namespace platform
