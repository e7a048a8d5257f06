// A hopping move by a distance.
#include "platform/actions/JumpBy.h"

#include "platform/actions/Tween.h"
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

namespace platform {

JumpBy* JumpBy::create(float duration, Vec2 delta, float height, int jumps)
{
    return makeAutoreleased<JumpBy>(duration, delta, height, jumps);
}

bool JumpBy::init(float duration, Vec2 delta, float height, int jumps)
{
    delta_ = delta;
    height_ = height;
    jumps_ = std::max(jumps, 0);
    return initWithDuration(duration);
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }

void JumpBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    end_ = start_ + delta_;
}

void JumpBy::update(float progress)
{
    if (!target_) return;
    Vec2 position = tween::lerp(start_, end_, progress);
    if (progress != 0 && progress != 1 && jumps_ > 0) {
        // Within each hop, 4·f·(1 − f) rises from 0 to 1 at the middle and falls back to 0.
        const float hop = progress * jumps_ - std::floor(progress * jumps_);
        position.y += height_ * 4 * hop * (1 - hop);
    }
    target_->setPosition(position);
}

}  // namespace platform
