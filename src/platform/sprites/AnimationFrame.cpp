// Animation frames.
#include "platform/sprites/AnimationFrame.h"

#include "platform/sprites/SpriteFrame.h"

namespace platform {

// Pairs a sprite frame with a length in delay units; a clone is a separate frame with the same
// picture and length.
AnimationFrame* AnimationFrame::create(SpriteFrame* spriteFrame, float delayUnits)
{
    return makeAutoreleased<AnimationFrame>(spriteFrame, delayUnits);
}

bool AnimationFrame::init(SpriteFrame* spriteFrame, float delayUnits)
{
    // Zero units are accepted; setDelayUnits does not repeat this check.
    if (!spriteFrame || delayUnits < 0) return false;
    spriteFrame_ = spriteFrame;
    delayUnits_ = delayUnits;
    return true;
}

AnimationFrame* AnimationFrame::clone() const { return create(spriteFrame_.get(), delayUnits_); }

}  // namespace platform
