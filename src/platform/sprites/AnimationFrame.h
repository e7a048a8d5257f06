// One picture of a frame animation and how long it stays, in units of the animation's delay. The
// units are fixed when the frame is made: the animations that hold it keep their sum.
#pragma once

#include "platform/base/Ref.h"
#include "platform/sprites/SpriteFrame.h"

namespace platform {

class AnimationFrame : public Ref {
public:
    static AnimationFrame* create(SpriteFrame* spriteFrame, float delayUnits = 1);
    bool init(SpriteFrame* spriteFrame, float delayUnits);
    AnimationFrame* clone() const;

    SpriteFrame* getSpriteFrame() const { return spriteFrame_.get(); }
    void setSpriteFrame(SpriteFrame* frame) { spriteFrame_ = frame; }
    float getDelayUnits() const { return delayUnits_; }

private:
    RefPtr<SpriteFrame> spriteFrame_;
    float delayUnits_ = 1;
};

}  // namespace platform
