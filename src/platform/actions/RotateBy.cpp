// Turning by an angle.
#include "platform/actions/RotateBy.h"

#include "platform/actions/Tween.h"
#include "platform/scene/Node.h"

namespace platform {

// Interpolates the rotation between the angle read at the start and that angle plus the stored
// turn.
RotateBy* RotateBy::create(float duration, float degrees) { return makeAutoreleased<RotateBy>(duration, degrees); }

bool RotateBy::init(float duration, float degrees)
{
    delta_ = degrees;
    return initWithDuration(duration);
}

RotateBy* RotateBy::clone() const { return create(duration_, delta_); }

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // The sum is not wrapped: from 350 with a turn of 20 the end is 370, and a turn of 720 makes
    // two full rounds.
    end_ = start_ + delta_;
}

void RotateBy::update(float progress)
{
    if (target_) target_->setRotation(tween::lerp(start_, end_, progress));
}

}  // namespace platform
