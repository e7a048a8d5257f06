// Sprites: which picture a node shows, and where in its box.
#include "platform/sprites/Sprite.h"

#include "platform/base/Log.h"
#include "platform/sprites/SpriteBatchNode.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "platform/sprites/Texture.h"
#include "platform/sprites/TextureCache.h"

namespace platform {

namespace {
// Tracks which part of a texture a sprite shows and how that picture sits in its content box. The
// create functions end in an init, which centres the anchor and then sets the picture through
// setTextureRect or setSpriteFrame. The frame object is a cache over the texture, rectangle,
// rotation and offset: changing the texture or rectangle drops it, and getSpriteFrame rebuilds it
// when asked.
Rect wholeTexture(const Texture* texture) { return texture ? Rect(Vec2(), texture->getContentSize()) : Rect(); }
}  // namespace

Sprite::Sprite() = default;

Sprite* Sprite::create() { return makeAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& file)
{
    Texture* texture = TextureCache::getInstance()->addImage(file);
    return texture ? createWithTexture(texture) : nullptr;
}

Sprite* Sprite::create(const std::string& file, const Rect& rect)
{
    Texture* texture = TextureCache::getInstance()->addImage(file);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
    if (!frame) {
        logWarning("sprite frame '" + name + "' not found");
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    if (!frame) return nullptr;
    return makeAutoreleased<Sprite>(frame);
}

Sprite* Sprite::createWithTexture(Texture* texture) { return createWithTexture(texture, wholeTexture(texture)); }

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated)
{
    if (!texture) return nullptr;
    return makeAutoreleased<Sprite>(texture, rect, rotated);
}

bool Sprite::init()
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::init(Texture* texture, const Rect& rect, bool rotated)
{
    // init is virtual, so a subclass's override of it runs here too, before any picture is set.
    init();
    texture_ = texture;
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::init(SpriteFrame* frame)
{
    init();
    setSpriteFrame(frame);
    return true;
}

void Sprite::checkBatchTexture(const Texture* texture) const
{
    // A batch draws all its sprites from its one texture; anything else is a programming error.
    if (const auto* batch = dynamic_cast<const SpriteBatchNode*>(getParent())) {
        assert(texture == batch->getTexture() && "a sprite in a batch node must keep the batch's texture");
        (void)batch;
    }
    (void)texture;
}

void Sprite::setTexture(Texture* texture)
{
    checkBatchTexture(texture);
    texture_ = texture;
    // The cached frame names the old texture. The rectangle, rotation, offset and content size
    // stay as they were.
    spriteFrame_.reset();
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    assert(frame);
    if (!frame) return;
    // Checked before any field changes, while the sprite still shows its old picture.
    checkBatchTexture(frame->getTexture());
    texture_ = frame->getTexture();
    offset_ = frame->getOffset();
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
    // Must come after setTextureRect, which clears spriteFrame_.
    spriteFrame_ = frame;
}

void Sprite::setSpriteFrame(const std::string& frameName)
{
    SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName);
    if (!frame) {
        logWarning("sprite frame '" + frameName + "' not found");
        return;
    }
    setSpriteFrame(frame);
}

SpriteFrame* Sprite::getSpriteFrame() const
{
    // Built on the first request and kept, so repeated calls return the same frame until the
    // picture changes.
    if (!spriteFrame_)
        spriteFrame_ = SpriteFrame::create(texture_.get(), rect_, rectRotated_, offset_, getContentSize());
    return spriteFrame_.get();
}

bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const
{
    // Compares the picture rather than the frame's identity, so two separate frames with equal
    // values both match; the original size is not compared.
    return frame && frame->getTexture() == texture_.get() && frame->getRect() == rect_ &&
           frame->isRotated() == rectRotated_ && frame->getOffset() == offset_;
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize)
{
    rect_ = rect;
    rectRotated_ = rotated;
    // The box takes the untrimmed size, so trimmed frames of one animation can keep a steady box
    // while their rectangles differ.
    setContentSize(untrimmedSize);
    spriteFrame_.reset();
}

Rect Sprite::getPictureRect() const
{
    const Size& box = getContentSize();
    // For a box 100 wide, a picture 60 wide and an offset of 5, x is 20 + 5 = 25, or 20 - 5 = 15
    // when flipped. Only the position is mirrored here; the size stays the same.
    float x = (box.width - rect_.size.width) / 2 + (flipX_ ? -offset_.x : offset_.x);
    float y = (box.height - rect_.size.height) / 2 + (flipY_ ? -offset_.y : offset_.y);
    return Rect(x, y, rect_.size.width, rect_.size.height);
}

}  // namespace platform
