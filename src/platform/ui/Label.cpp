// Laying out and drawing text with SDL2_ttf.
#include "platform/ui/Label.h"

#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"
#include "platform/ui/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

// Turns a string into lines and the lines into a picture, in two stages. layout splits the text,
// wraps and measures it and sets the content size at once; renderText paints the lines later, when
// draw finds imageDirty_ set. Changes to text, font, size or dimensions run layout again, while
// alignment changes just mark the picture stale, since they move neither line breaks nor the box.
// Both stages ask FontCache for the font; without one, nothing is drawn and a box side without a
// fixed dimension is 0.
int textWidth(TTF_Font* font, const std::string& text)
{
    int width = 0, height = 0;
    if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) return 0;
    return width;
}

// Returns at least one line: "" gives one empty line, and "a\n" gives "a" and an empty line.
std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (true) {
        auto end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

// Breaks one line at spaces so that no piece is wider than `maxWidth`; a single word wider than
// that stays whole.
std::vector<std::string> wrapLine(TTF_Font* font, const std::string& line, int maxWidth)
{
    std::vector<std::string> pieces;
    std::string current;
    std::string::size_type start = 0;
    // Words are added greedily. If "one two" measures 60 and "one two three" 110, a limit of 100
    // gives "one two" and "three". The <= allows a last pass with an empty word after a trailing
    // space.
    while (start <= line.size()) {
        auto end = line.find(' ', start);
        std::string word = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string candidate = current.empty() ? word : current + " " + word;
        // The test for an empty piece lets an overlong word start its own piece; without it an
        // empty piece would be pushed ahead of that word.
        if (!current.empty() && textWidth(font, candidate) > maxWidth) {
            pieces.push_back(current);
            current = word;
        } else {
            current = candidate;
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // Pushed even when empty, so a blank line keeps its place in the text.
    pieces.push_back(current);
    return pieces;
}

}  // namespace

Label* Label::create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                     TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    return makeAutoreleased<Label>(text, fontName, fontSize, dimensions, hAlignment, vAlignment);
}

bool Label::init(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
                 TextHAlignment hAlignment, TextVAlignment vAlignment)
{
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    hAlignment_ = hAlignment;
    vAlignment_ = vAlignment;
    // Runs last because it reads the fields set above.
    layout();
    return true;
}

Label::~Label() = default;

void Label::setString(const std::string& text)
{
    // Setting the same text again keeps the finished layout and picture.
    if (text == text_) return;
    text_ = text;
    layout();
}

void Label::setFontName(const std::string& fontName)
{
    fontName_ = fontName;
    layout();
}

void Label::setFontSize(float fontSize)
{
    fontSize_ = fontSize;
    layout();
}

void Label::setDimensions(Size dimensions)
{
    dimensions_ = dimensions;
    layout();
}

void Label::setHorizontalAlignment(TextHAlignment alignment)
{
    hAlignment_ = alignment;
    imageDirty_ = true;
}

void Label::setVerticalAlignment(TextVAlignment alignment)
{
    vAlignment_ = alignment;
    imageDirty_ = true;
}

void Label::layout()
{
    imageDirty_ = true;
    lines_.clear();
    lineWidths_.clear();
    // Sizes are rounded to whole pixels, so 11.5 opens size 12. renderText must round the same
    // way, or it would paint with another font than the one measured.
    TTF_Font* font = FontCache::getInstance().font(fontName_, static_cast<int>(std::lround(fontSize_)));
    lineSkip_ = font ? TTF_FontLineSkip(font) : 0;
    // The fraction is cut off: a width of 100.9 wraps at 100, and one below 1 does not wrap at
    // all.
    int wrapWidth = static_cast<int>(dimensions_.width);
    for (const std::string& line : splitLines(text_)) {
        if (wrapWidth > 0 && font) {
            for (std::string& piece : wrapLine(font, line, wrapWidth)) lines_.push_back(std::move(piece));
        } else {
            lines_.push_back(line);
        }
    }
    int widest = 0;
    for (const std::string& line : lines_) {
        lineWidths_.push_back(textWidth(font, line));
        widest = std::max(widest, lineWidths_.back());
    }
    // Empty text still yields one line, so without this check an empty label would be one line
    // high.
    bool empty = text_.empty() || !font;
    float width = dimensions_.width > 0 ? dimensions_.width : (empty ? 0.0f : static_cast<float>(widest));
    // A fixed height wins over the text's own: three lines with a skip of 20 need 60, but a
    // dimension of 100 makes the box 100 high.
    float height =
        dimensions_.height > 0 ? dimensions_.height : (empty ? 0.0f : static_cast<float>(lineSkip_ * lines_.size()));
    setContentSize({width, height});
}

void Label::renderText()
{
    // Cleared before the early return below, so a label that cannot be painted is not tried again
    // on each draw, just after the next change.
    imageDirty_ = false;
    image_.reset();
    Size size = getContentSize();
    // Rounded up so that the picture covers the whole box: 40.3 becomes 41 pixels.
    int width = static_cast<int>(std::ceil(size.width)), height = static_cast<int>(std::ceil(size.height));
    TTF_Font* font = FontCache::getInstance().font(fontName_, static_cast<int>(std::lround(fontSize_)));
    if (!font || width <= 0 || height <= 0) return;
    auto image = std::make_shared<PixelImage>(width, height);
    int textHeight = lineSkip_ * static_cast<int>(lines_.size());
    int top = 0;
    // In a box 100 high, text of 60 starts at 20 when centred and at 40 at the bottom. Text taller
    // than the box gives a negative top, and the rows outside are cut off below.
    if (vAlignment_ == TextVAlignment::CENTER) top = (height - textHeight) / 2;
    if (vAlignment_ == TextVAlignment::BOTTOM) top = height - textHeight;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // Blank lines have nothing to paint, but still take up space because lineTop counts by
        // index.
        if (lines_[i].empty()) continue;
        SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, lines_[i].c_str(), SDL_Color{255, 255, 255, 255});
        if (!rendered) continue;
        // RGBA32 fixes the byte order in memory as red, green, blue, alpha on any platform, which
        // the reads from p rely on.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rendered);
        if (!rgba) continue;
        int left = 0;
        if (hAlignment_ == TextHAlignment::CENTER) left = (width - rgba->w) / 2;
        if (hAlignment_ == TextHAlignment::RIGHT) left = width - rgba->w;
        int lineTop = top + static_cast<int>(i) * lineSkip_;
        SDL_LockSurface(rgba);
        for (int y = 0; y < rgba->h; ++y) {
            int targetY = lineTop + y;
            if (targetY < 0 || targetY >= height) continue;
            const auto* source =
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) {
                int targetX = left + x;
                if (targetX < 0 || targetX >= width) continue;
                const std::uint8_t* p = source + x * 4;
                // Skipping clear pixels keeps a line whose surface overlaps the one above from
                // wiping out its glyphs.
                if (p[3] != 0) image->setPixel(targetX, targetY, {p[0], p[1], p[2], p[3]});
            }
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
    }
    image->markChanged();
    image_ = std::move(image);
}

void Label::draw(Renderer& renderer, const AffineTransform& toWorld)
{
    // Must come before the null test, as it may create the picture or drop it.
    if (imageDirty_) renderText();
    if (!image_) return;
    const Color3B& color = getDisplayedColor();
    Size size = getContentSize();
    Rect rect(0, 0, static_cast<float>(image_->width()), static_cast<float>(image_->height()));
    // The picture may be a fraction of a pixel larger than the box; it hangs from the box's top.
    rect.origin.y = size.height - rect.size.height;
    renderer.drawQuad(image_.get(), toWorld, rect,
                      QuadUV::forImageRect({0, 0, rect.size.width, rect.size.height}, rect.size),
                      {color.r, color.g, color.b, getDisplayedOpacity()});
}

}  // namespace platform
