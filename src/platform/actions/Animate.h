// Plays a frame animation on a sprite: each frame shows for its delay units × the animation's
// delay per unit, counted in whole 1/60 s frames of game time.
//
// The delay is read afresh at every step, because one Animation is shared by many sprites and the
// game changes its delay while they play (slowed enemies). A user that wants a pace of its own (double
// speed) sets it on its Animate instead, which leaves the shared animation as it is. A change alters the pace
// from that step on: what has been shown stays shown, nothing is skipped or replayed. The action's
// duration follows: it is always the time played so far plus what is left at the current delay,
// so `getDuration()` after the change is the new total of this play, and the action is done the
// step its last frame's time runs out.
//
// A sequence or repeat that holds the Animate measures the part once, when it is built; inside one,
// a later change of delay alters the pace of the frames but not when the sequence moves on.
#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/base/Ref.h"
#include "platform/sprites/Animation.h"
#include "platform/sprites/SpriteFrame.h"

#include <optional>

namespace platform {

class Sprite;

class Animate : public ActionInterval {
public:
    // Null for a null animation.
    static Animate* create(Animation* animation);
    bool init(Animation* animation);

    Animate* clone() const override;  // plays the same (shared) Animation, at this one's pace
    // This play's own delay per unit and end frame, in place of the animation's; copied by clone().
    void setDelayPerUnit(float seconds);
    void setRestoreOriginalFrame(bool restore) { ownRestore_ = restore; }
    float getDelayPerUnit() const { return ownDelay_ ? *ownDelay_ : animation_->getDelayPerUnit(); }
    bool getRestoreOriginalFrame() const { return ownRestore_ ? *ownRestore_ : animation_->getRestoreOriginalFrame(); }
    // The target must be a Sprite.
    void startWithTarget(Node* target) override;
    // Restores the frame shown before the start when the animation asks for it.
    void stop() override;
    void update(float progress) override;
    void updateToTime(double time) override;
    double getExactDuration() const override;

    Animation* getAnimation() const { return animation_.get(); }
    // The index of the frame shown now, -1 before the first.
    int getCurrentFrameIndex() const { return currentFrame_; }

private:
    // What one step reads of the animation, read once per step: the delay may have changed since
    // the last one, and a step needs it several times.
    struct Pace {
        double delay;
        double loopUnits;   // one pass through the frames
        double totalUnits;  // every loop
    };
    Pace pace() const;
    double durationAt(const Pace& pace) const;
    void showFrameAt(double units, const Pace& pace);

    RefPtr<Animation> animation_;
    std::optional<float> ownDelay_;
    std::optional<bool> ownRestore_;
    RefPtr<SpriteFrame> originalFrame_;
    Sprite* sprite_ = nullptr;
    double unitsPlayed_ = 0;  // delay units played so far, over all loops
    double timePlayed_ = 0;   // the time of the last update, in seconds since the start
    int currentFrame_ = -1;
};

}  // namespace platform
