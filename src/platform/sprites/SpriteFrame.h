// One picture inside a texture: the piece of an atlas that a sprite shows.
//
// Geometry, all in texture pixels with the texture's origin at its top-left corner:
// - `rect` is where the picture starts in the texture (origin) and the picture's own width and
//   height as it looks upright, even for a rotated frame;
// - a rotated frame is stored turned 90° clockwise, so it covers (x, y, h, w) of the texture;
// - `originalSize` is the picture's size before the packer trimmed its transparent border, and
//   `offset` is how far the trimmed picture's centre lies from the untrimmed centre (x right,
//   y up). A sprite's content size is `originalSize`.
//
// How the renderer samples a frame: a point (u, v) of the upright picture, u from its left edge
// and v from its top edge (0 ≤ u ≤ w, 0 ≤ v ≤ h), is found in the texture at
//   (x + u, y + v)        for an unrotated frame,
//   (x + h − v, y + u)    for a rotated frame,
// which `texturePointFor` computes. So the picture's top-left corner lies at the top-right corner
// of the covered area, its bottom-left at the area's top-left, its top-right at the bottom-right.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/sprites/Texture.h"

namespace platform {

class SpriteFrame : public Ref {
public:
    // The frame is the whole rectangle, unrotated and untrimmed.
    static SpriteFrame* create(Texture* texture, const Rect& rect);
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize);

    bool init(Texture* texture, const Rect& rect, bool rotated, Vec2 offset, Size originalSize);
    SpriteFrame* clone() const;

    Texture* getTexture() const { return texture_.get(); }
    void setTexture(Texture* texture) { texture_ = texture; }
    const Rect& getRect() const { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }
    bool isRotated() const { return rotated_; }
    void setRotated(bool rotated) { rotated_ = rotated; }
    const Vec2& getOffset() const { return offset_; }
    void setOffset(Vec2 offset) { offset_ = offset; }
    const Size& getOriginalSize() const { return originalSize_; }
    void setOriginalSize(Size size) { originalSize_ = size; }

    // The area of the texture the picture covers: `rect` with width and height swapped when rotated.
    Rect getRectInTexture() const;
    // The texture pixel position of the upright picture's point (u, v), v measured from the top.
    Vec2 texturePointFor(Vec2 pictureUV) const;

    // Same texture, place, rotation, offset and original size.
    bool isSameFrameAs(const SpriteFrame& other) const;

private:
    RefPtr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace platform
