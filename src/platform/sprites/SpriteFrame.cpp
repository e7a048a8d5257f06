// Sprite frames: a texture region with its packing details.
#include "platform/sprites/SpriteFrame.h"

#include "platform/sprites/Texture.h"

namespace platform {

// Builds sprite frames and maps the upright picture onto the texture area that holds it. Both
// create forms hand their values to init, and clone goes through create, so a clone shares the
// texture but has its own geometry.
SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect)
{
    return create(texture, rect, false, Vec2(), rect.size);
}

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize)
{
    return makeAutoreleased<SpriteFrame>(texture, rect, rotated, offset, originalSize);
}

bool SpriteFrame::init(Texture* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize)
{
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

SpriteFrame* SpriteFrame::clone() const { return create(texture_.get(), rect_, rotated_, offset_, originalSize_); }

Rect SpriteFrame::getRectInTexture() const
{
    if (!rotated_) return rect_;
    // A rotated 30 x 40 picture at (10, 20) covers 40 x 30 pixels from that same origin.
    return Rect(rect_.origin, Size(rect_.size.height, rect_.size.width));
}

Vec2 SpriteFrame::texturePointFor(Vec2 pictureUV) const
{
    if (!rotated_) return rect_.origin + pictureUV;
    // For that frame, picture point (0, 0) maps to (50, 20) and (0, 40) to (10, 20).
    return Vec2(rect_.origin.x + rect_.size.height - pictureUV.y, rect_.origin.y + pictureUV.x);
}

bool SpriteFrame::isSameFrameAs(const SpriteFrame& other) const
{
    // Textures are compared by identity, not by name or content.
    return texture_.get() == other.texture_.get() && rect_ == other.rect_ && rotated_ == other.rotated_ &&
           offset_ == other.offset_ && originalSize_ == other.originalSize_;
}

}  // namespace platform
