// Time-keeping shared by timed and instant actions.
#include "platform/actions/ActionInterval.h"

#include <algorithm>

namespace platform {

namespace {
// Sums of 1/60 are not exact in binary; a frame's worth of slack would be far too much, this is not.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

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
    double progress = duration_ <= 0 ? 1.0 : elapsed_ / duration_;
    if (elapsed_ + kTimeEpsilon >= duration_) progress = 1.0;
    update(static_cast<float>(std::clamp(progress, 0.0, 1.0)));
}

bool ActionInterval::isDone() const { return elapsed_ + kTimeEpsilon >= duration_; }

void ActionInstant::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float dt)
{
    (void)dt;
    done_ = true;
    update(1);
}

}  // namespace platform
