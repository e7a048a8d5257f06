// One picture of a frame animation and how long it stays, in units of the animation's delay.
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
    void setDelayUnits(float units) { delayUnits_ = units; }

private:
    RefPtr<SpriteFrame> spriteFrame_;
    float delayUnits_ = 1;
};

}  // namespace platform
