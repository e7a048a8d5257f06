// Time-keeping for the actions that take time.
#include "platform/actions/ActionInterval.h"

#include <algorithm>
#include <cmath>

namespace platform {

bool ActionInterval::initWithDuration(float duration)
{
    duration_ = std::max(duration, 0.0f);
    elapsed_ = 0;
    return true;
}

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt)
{
    elapsed_ += dt;
    // The finishing step lands on the end itself, not on the sum of the frames that led there.
    updateToTime(isDone() ? getExactDuration() : elapsed_);
}

bool ActionInterval::isDone() const { return elapsed_ + kTimeEpsilon >= getExactDuration(); }

double ActionInterval::getOvershoot() const { return std::max(0.0, elapsed_ - getExactDuration()); }

void ActionInterval::updateToTime(double time)
{
    const double length = getExactDuration();
    if (length <= 0 || std::abs(time - length) <= kTimeEpsilon) {
        update(1);
        return;
    }
    // A part that follows another starts with the rounding its predecessor left over: that is no time.
    if (std::abs(time) <= kTimeEpsilon) {
        update(0);
        return;
    }
    update(static_cast<float>(time / length));
}

}  // namespace platform
