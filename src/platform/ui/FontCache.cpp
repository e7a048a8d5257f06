// Opening fonts with SDL2_ttf; works without a display.
#include "platform/ui/FontCache.h"

#include "platform/base/Log.h"
#include "platform/files/FileUtils.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>

namespace platform {

namespace {
// Where Debian keeps the font the build copies into the asset root; used when an asset root
// without it is given (tools and tests that point at another folder).
constexpr const char* kSystemCopy = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";

bool hasFontExtension(const std::string& name)
{
    if (name.size() < 4) return false;
    std::string extension = name.substr(name.size() - 4);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".ttf" || extension == ".otf";
}
}  // namespace

FontCache& FontCache::getInstance()
{
    static FontCache cache;
    return cache;
}

FontCache::~FontCache() { clear(); }

void FontCache::clear()
{
    for (auto& entry : fonts_) {
        if (entry.second) TTF_CloseFont(entry.second);
    }
    fonts_.clear();
}

std::string FontCache::resolveFontFile(const std::string& fontName)
{
    FileUtils& files = FileUtils::getInstance();
    if (hasFontExtension(fontName)) {
        std::string path = files.fullPathForFilename(fontName);
        if (!path.empty()) return path;
    }
    // Any system font name gets the bundled face: the game asks for "Arial" only.
    std::string path = files.fullPathForFilename(kBundledFont);
    if (!path.empty()) return path;
    return files.fullPathForFilename(kSystemCopy);
}

TTF_Font* FontCache::font(const std::string& fontName, int pixelSize)
{
    pixelSize = std::max(pixelSize, 1);
    auto key = std::make_pair(fontName, pixelSize);
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    if (!ready_) {
        if (TTF_WasInit() == 0 && TTF_Init() != 0) {
            logWarning(std::string("cannot start the font library: ") + TTF_GetError());
            return nullptr;
        }
        ready_ = true;
    }
    TTF_Font* opened = nullptr;
    std::string path = resolveFontFile(fontName);
    if (!path.empty()) opened = TTF_OpenFont(path.c_str(), pixelSize);
    if (!opened && !warned_[fontName]) {
        warned_[fontName] = true;
        logWarning("cannot open font " + fontName + (path.empty() ? " (no font file found)" : " (" + path + ")"));
    }
    fonts_[key] = opened;
    return opened;
}

}  // namespace platform
