// Frame animations.
#include "platform/sprites/Animation.h"

#include "platform/sprites/AnimationFrame.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/sprites/Texture.h"
#include "platform/sprites/TextureCache.h"

namespace platform {

Animation* Animation::create() { return makeAutoreleased<Animation>(); }

Animation* Animation::createWithSpriteFrames(const Vector<SpriteFrame>& frames, float delayPerUnit, unsigned loops)
{
    Vector<AnimationFrame> animationFrames;
    // One unit a frame makes the unit total equal the frame count: 8 frames at 0.05 s per unit
    // give a pass of 0.4 s.
    for (SpriteFrame* frame : frames) animationFrames.pushBack(AnimationFrame::create(frame, 1));
    return create(animationFrames, delayPerUnit, loops);
}

Animation* Animation::create(const Vector<AnimationFrame>& frames, float delayPerUnit, unsigned loops)
{
    return makeAutoreleased<Animation>(frames, delayPerUnit, loops);
}

bool Animation::init(const Vector<AnimationFrame>& frames, float delayPerUnit, unsigned loops)
{
    // Both setters matter here: `setFrames` also sums the delay units that `getDuration` relies
    // on, and `setLoops` raises 0 to 1.
    setFrames(frames);
    delayPerUnit_ = delayPerUnit;
    setLoops(loops);
    return true;
}

Animation* Animation::clone() const
{
    Animation* copy = create(frames_, delayPerUnit_, loops_);
    // Not a parameter of `create`, so it has to be carried over separately or the copy would fall
    // back to false.
    copy->setRestoreOriginalFrame(restoreOriginalFrame_);
    return copy;
}

void Animation::setFrames(const Vector<AnimationFrame>& frames)
{
    frames_ = frames;
    // Starts again from zero, since the units of the replaced frames must not stay in the sum.
    totalDelayUnits_ = 0;
    for (AnimationFrame* frame : frames_) totalDelayUnits_ += frame->getDelayUnits();
}

void Animation::addSpriteFrame(SpriteFrame* frame)
{
    frames_.pushBack(AnimationFrame::create(frame, 1));
    // Must match the unit count given to the frame above, as the total is kept, not recomputed.
    totalDelayUnits_ += 1;
}

bool Animation::addSpriteFrameWithFile(const std::string& file)
{
    Texture* texture = TextureCache::getInstance()->addImage(file);
    // Leaves before anything is added, so a failed load keeps the frames and their total
    // unchanged.
    if (!texture) return false;
    addSpriteFrameWithTexture(texture, Rect(Vec2(), texture->getContentSize()));
    return true;
}

void Animation::addSpriteFrameWithTexture(Texture* texture, const Rect& rect)
{
    addSpriteFrame(SpriteFrame::create(texture, rect));
}

}  // namespace platform
