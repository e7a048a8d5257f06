// A frame animation: pictures in order, each shown for its delay units × `delayPerUnit` seconds.
// Several sprites play one Animation at once, and the game changes `delayPerUnit` while they do
// (slowed enemies); every Animate playing it follows the change at its next step, unless it plays at
// a pace of its own (Animate::setDelayPerUnit).
#pragma once

#include "platform/base/Geometry.h"
#include "platform/base/Ref.h"
#include "platform/base/Vector.h"
#include "platform/sprites/AnimationFrame.h"
#include "platform/sprites/SpriteFrame.h"

#include <string>

namespace platform {

class Animation : public Ref {
public:
    static Animation* create();
    // Every sprite frame for one unit.
    static Animation* createWithSpriteFrames(const Vector<SpriteFrame>& frames, float delayPerUnit = 0,
                                             unsigned loops = 1);
    static Animation* create(const Vector<AnimationFrame>& frames, float delayPerUnit, unsigned loops = 1);

    bool init() { return true; }
    bool init(const Vector<AnimationFrame>& frames, float delayPerUnit, unsigned loops);
    // A new animation with the same frames and settings (the frames themselves are shared).
    Animation* clone() const;

    void addSpriteFrame(SpriteFrame* frame);
    // Loads the whole picture file as one frame; false (the texture cache warns) when it cannot.
    bool addSpriteFrameWithFile(const std::string& file);
    void addSpriteFrameWithTexture(Texture* texture, const Rect& rect);
    const Vector<AnimationFrame>& getFrames() const { return frames_; }
    void setFrames(const Vector<AnimationFrame>& frames);

    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds; }
    // The frames' units, summed when the frames are set: a frame's units never change once it is made.
    float getTotalDelayUnits() const { return totalDelayUnits_; }
    // One pass through the frames at the current delay, in seconds.
    float getDuration() const { return getTotalDelayUnits() * delayPerUnit_; }
    // Passes per play; at least 1.
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops == 0 ? 1 : loops; }
    // Whether the sprite shows again the frame it had before the animation started, when it ends.
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

private:
    Vector<AnimationFrame> frames_;
    float totalDelayUnits_ = 0;
    float delayPerUnit_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace platform
