// Every picture file is loaded once: the cache keeps textures by their resolved path, so two names
// of the same file share one texture.
#pragma once

#include "platform/base/Ref.h"
#include "platform/files/ResolvedPaths.h"

#include <map>
#include <string>

namespace platform {

class Texture;

class TextureCache {
public:
    static TextureCache* getInstance();

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;
    ~TextureCache();

    // The texture of a picture file (looked up through FileUtils), loaded on first use and held by
    // the cache. Null, with one warning naming the file and why, when the file is missing, is not
    // a PNG, or cannot be deciphered.
    Texture* addImage(const std::string& path);
    // Null when the file has not been loaded (never loads, never warns).
    Texture* getTextureForKey(const std::string& path) const;
    void removeTexture(Texture* texture);
    void removeTextureForKey(const std::string& path);
    // Drops the textures that nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    std::size_t getTextureCount() const { return textures_.size(); }

private:
    TextureCache() = default;
    // The cache key of a name: its resolved, normalised path, or "" when no such file exists.
    const std::string& keyFor(const std::string& path) const { return paths_.find(path); }

    std::map<std::string, RefPtr<Texture>> textures_;
    mutable ResolvedPaths paths_;
};

}  // namespace platform
