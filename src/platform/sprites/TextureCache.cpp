// Textures by resolved path.
#include "platform/sprites/TextureCache.h"

#include "platform/base/Log.h"
#include "platform/sprites/Texture.h"


namespace platform {

TextureCache* TextureCache::getInstance()
{
    static TextureCache instance;
    return &instance;
}

TextureCache::~TextureCache() = default;

Texture* TextureCache::addImage(const std::string& path)
{
    const std::string key = keyFor(path);
    if (key.empty()) {
        logWarning("texture '" + path + "': file not found");
        return nullptr;
    }
    // The key is the resolved path, so a second name for the same file ends here; createFromFile
    // sees only the first name.
    if (auto found = textures_.find(key); found != textures_.end()) return found->second.get();
    std::string error;
    Texture* texture = Texture::createFromFile(path, key, &error);
    // A failure is not remembered, so the next request tries the file again.
    if (!texture) {
        logWarning("texture '" + path + "' (" + key + "): " + error);
        return nullptr;
    }
    textures_.emplace(key, texture);
    return texture;
}

Texture* TextureCache::getTextureForKey(const std::string& path) const
{
    // An unknown file has the key "", under which addImage stores nothing, so the search ends in
    // null.
    auto found = textures_.find(keyFor(path));
    return found == textures_.end() ? nullptr : found->second.get();
}

void TextureCache::removeTexture(Texture* texture)
{
    // The map is ordered by path, so finding a texture by pointer takes a walk.
    for (auto it = textures_.begin(); it != textures_.end(); ++it) {
        if (it->second.get() == texture) {
            textures_.erase(it);
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& path) { textures_.erase(keyFor(path)); }

void TextureCache::removeUnusedTextures()
{
    for (auto it = textures_.begin(); it != textures_.end();) {
        // The one reference left is the cache's own. Sprite frames hold their textures too, so
        // unused frames should be removed first.
        if (it->second->getReferenceCount() == 1) {
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace platform
