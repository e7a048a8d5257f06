// Text on screen in a system font. The content size is known as soon as the text is set (also
// headless); the picture of the text is made when it is first drawn.
#pragma once

#include "platform/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class PixelImage;

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

class Label : public Node {
public:
    // `dimensions` of zero fit the box to the text; a width wraps the text at spaces to that
    // width, and a height fixes the box height, the text placed in it by the vertical alignment.
    static Label* create(const std::string& text, const std::string& fontName, float fontSize, Size dimensions = {},
                         TextHAlignment hAlignment = TextHAlignment::LEFT,
                         TextVAlignment vAlignment = TextVAlignment::TOP);
    using Node::init;
    bool init(const std::string& text, const std::string& fontName, float fontSize, Size dimensions,
              TextHAlignment hAlignment, TextVAlignment vAlignment);
    ~Label() override;

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float fontSize);
    float getFontSize() const { return fontSize_; }
    void setDimensions(Size dimensions);
    Size getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextHAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return hAlignment_; }
    void setVerticalAlignment(TextVAlignment alignment);
    TextVAlignment getVerticalAlignment() const { return vAlignment_; }
    void setAlignment(TextHAlignment h, TextVAlignment v)
    {
        setHorizontalAlignment(h);
        setVerticalAlignment(v);
    }

    // The lines the text is laid out in, after breaking at line breaks and wrapping.
    const std::vector<std::string>& getLines() const { return lines_; }

    // The text is drawn white and multiplied by the displayed colour and opacity.
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

private:
    void layout();
    void renderText();

    std::string text_;
    std::string fontName_;
    float fontSize_ = 12;
    Size dimensions_;
    TextHAlignment hAlignment_ = TextHAlignment::LEFT;
    TextVAlignment vAlignment_ = TextVAlignment::TOP;
    std::vector<std::string> lines_;
    std::vector<int> lineWidths_;
    int lineSkip_ = 0;
    std::shared_ptr<PixelImage> image_;
    bool imageDirty_ = true;
};

}  // namespace platform
