// Fonts for labels, opened once per file and size. The system font names the game uses ("Arial")
// resolve to the bundled Liberation Sans, which has the same metrics.
#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace platform {

class FontCache {
public:
    static constexpr const char* kBundledFont = "fonts/LiberationSans-Regular.ttf";

    static FontCache& getInstance();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();

    // Null, after one warning for the name, when no font file can be opened.
    TTF_Font* font(const std::string& fontName, int pixelSize);
    // The file a font name stands for ("" when none is found).
    static std::string resolveFontFile(const std::string& fontName);
    // Closes every font (before the library that opened them shuts down).
    void clear();

private:
    FontCache() = default;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
    std::map<std::string, bool> warned_;
    bool ready_ = false;
};

}  // namespace platform
