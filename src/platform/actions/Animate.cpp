// Frame animations on sprites, at the animation's current pace.
#include "platform/actions/Animate.h"

#include "platform/sprites/Animation.h"
#include "platform/sprites/AnimationFrame.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrame.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {

// Plays an animation by counting delay units instead of elapsed seconds, so a change of delay
// affects only the units still to come. Starting saves the sprite's frame and shows the first one;
// each update turns the time passed into units, recomputes the duration and picks the frame, and
// stopping may put the saved frame back. One Pace is read per step and handed on, so the whole
// step works with the same delay.
Animate* Animate::create(Animation* animation)
{
    if (!animation) return nullptr;
    return makeAutoreleased<Animate>(animation);
}

bool Animate::init(Animation* animation)
{
    animation_ = animation;
    unitsPlayed_ = 0;
    timePlayed_ = 0;
    currentFrame_ = -1;
    // The counters must be zeroed first, since the duration is computed from them.
    return initWithDuration(static_cast<float>(getExactDuration()));
}

Animate* Animate::clone() const
{
    Animate* copy = create(animation_.get());
    // Set only when present, so that a copy without its own delay keeps following the shared
    // animation.
    if (ownDelay_) copy->setDelayPerUnit(*ownDelay_);
    copy->ownRestore_ = ownRestore_;
    return copy;
}

void Animate::setDelayPerUnit(float seconds)
{
    ownDelay_ = seconds;
    duration_ = static_cast<float>(getExactDuration());
}

Animate::Pace Animate::pace() const
{
    const double loopUnits = animation_->getTotalDelayUnits();
    return Pace{getDelayPerUnit(), loopUnits, loopUnits * animation_->getLoops()};
}

double Animate::durationAt(const Pace& pace) const
{
    // With 10 units in all, 4 played in 0.4 s and a delay now of 0.2 s, this gives 0.4 + 6 × 0.2 =
    // 1.6 s.
    const double left = std::max(0.0, pace.totalUnits - unitsPlayed_);
    return timePlayed_ + (pace.delay > 0 ? left * pace.delay : 0.0);
}

double Animate::getExactDuration() const { return durationAt(pace()); }

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    sprite_ = dynamic_cast<Sprite*>(target);
    assert(sprite_ && "Animate runs only on a Sprite");
    unitsPlayed_ = 0;
    timePlayed_ = 0;
    currentFrame_ = -1;
    // Must be saved before showFrameAt() replaces it.
    originalFrame_ = sprite_ ? sprite_->getSpriteFrame() : nullptr;
    const Pace now = pace();
    showFrameAt(0, now);
    duration_ = static_cast<float>(durationAt(now));
}

void Animate::stop()
{
    if (sprite_ && originalFrame_ && getRestoreOriginalFrame())
        sprite_->setSpriteFrame(originalFrame_.get());
    sprite_ = nullptr;
    originalFrame_.reset();
    ActionInterval::stop();
}

void Animate::update(float progress)
{
    updateToTime(progress >= 1 ? getExactDuration() : progress * getExactDuration());
}

void Animate::updateToTime(double time)
{
    const Pace now = pace();
    const double delay = now.delay;
    const double total = now.totalUnits;
    const double passed = time - timePlayed_;
    timePlayed_ = time;
    if (delay <= 0) {
        unitsPlayed_ = total;
    } else {
        // A time earlier than the last one plays units back, no further than 0.
        unitsPlayed_ = std::clamp(unitsPlayed_ + passed / delay, 0.0, total);
        // The frame sums of 1/60 s fall a hair short of a frame's end; that hair is not a frame.
        if (total - unitsPlayed_ <= kTimeEpsilon / delay) unitsPlayed_ = total;
    }
    duration_ = static_cast<float>(durationAt(now));
    showFrameAt(unitsPlayed_, now);
}

void Animate::showFrameAt(double units, const Pace& pace)
{
    const auto& frames = animation_->getFrames();
    if (!sprite_ || frames.empty()) return;
    const double loopUnits = pace.loopUnits;
    const double slack = pace.delay > 0 ? kTimeEpsilon / pace.delay : 0.0;

    // The last frame stands once all units are played, or when a loop has no length.
    int index = static_cast<int>(frames.size()) - 1;
    if (loopUnits > 0 && units < pace.totalUnits) {
        // With frames of 1, 2 and 1 units, 5 units played leave 1 within the second loop, which
        // selects index 1.
        double within = std::fmod(units + slack, loopUnits);
        double start = 0;
        for (std::size_t i = 0; i < frames.size(); ++i) {
            double end = start + frames[i]->getDelayUnits();
            if (within < end) {
                index = static_cast<int>(i);
                break;
            }
            start = end;
        }
    }
    if (index == currentFrame_) return;
    currentFrame_ = index;
    sprite_->setSpriteFrame(frames[static_cast<std::size_t>(index)]->getSpriteFrame());
}

}  // namespace platform
