// A node that shows one picture: a sprite frame, or a rectangle of a texture. Its content size
// is the frame's untrimmed size; drawing belongs to the renderer, which reads the texture, the
// rectangle and where in the content box the picture lies (`getPictureRect`).
#pragma once

#include "platform/scene/Node.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/sprites/Texture.h"

#include <string>

namespace platform {

class Sprite : public Node {
public:
    // A sprite with no picture yet (an effect holder that an animation fills later).
    static Sprite* create();
    // The whole picture file; null (the texture cache warns) when it cannot be loaded.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    // Null with one warning naming the frame when the frame cache has no such frame.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);

    Sprite();
    using Node::init;
    bool init() override;
    bool init(Texture* texture, const Rect& rect, bool rotated);
    bool init(SpriteFrame* frame);

    Texture* getTexture() const { return texture_.get(); }
    void setTexture(Texture* texture);

    // Shows the frame: its texture, rectangle, rotation and offset; the content size becomes the
    // frame's original size.
    void setSpriteFrame(SpriteFrame* frame);
    // Keeps the current frame, with one warning, when the frame cache has no such frame.
    void setSpriteFrame(const std::string& frameName);
    void setDisplayFrame(SpriteFrame* frame) { setSpriteFrame(frame); }
    // The frame shown now. After setTextureRect this is a new frame describing the rectangle.
    SpriteFrame* getSpriteFrame() const;
    SpriteFrame* displayFrame() const { return getSpriteFrame(); }
    // Whether the sprite shows that frame's picture (same texture, rectangle, rotation and offset).
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    // Shows `rect` of the current texture; the content size becomes the rectangle's (or
    // `untrimmedSize`). The offset of the last frame shown stays.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }
    // The frame's offset of the trimmed picture from the untrimmed centre (x right, y up).
    const Vec2& getUnflippedOffset() const { return offset_; }

    // Mirrors the picture about the content box's vertical (X) or horizontal (Y) centre line.
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    bool isFlipX() const { return flipX_; }
    bool isFlipY() const { return flipY_; }

    // Where the trimmed picture lies in the sprite's own space (origin at the content box's
    // lower-left corner): centred in the box, moved by the offset, which a flip mirrors.
    Rect getPictureRect() const;

    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

private:
    void checkBatchTexture(const Texture* texture) const;

    RefPtr<Texture> texture_;
    Rect rect_;
    bool rectRotated_ = false;
    Vec2 offset_;
    bool flipX_ = false;
    bool flipY_ = false;
    // Null after setTextureRect; getSpriteFrame then builds one that describes the rectangle.
    mutable RefPtr<SpriteFrame> spriteFrame_;
};

}  // namespace platform
