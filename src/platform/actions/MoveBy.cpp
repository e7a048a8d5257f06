// A straight move by a distance.
#include "platform/actions/MoveBy.h"

#include "platform/actions/Tween.h"
#include "platform/scene/Node.h"

namespace platform {

// Interpolates the position between two points that are fixed at each start, so the distance is
// measured afresh from there.
MoveBy* MoveBy::create(float duration, Vec2 delta) { return makeAutoreleased<MoveBy>(duration, delta); }

bool MoveBy::init(float duration, Vec2 delta)
{
    delta_ = delta;
    return initWithDuration(duration);
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    // From (10, 0) with a delta of (5, 0) the end is (15, 0).
    end_ = start_ + delta_;
}

void MoveBy::update(float progress)
{
    if (target_) target_->setPosition(tween::lerp(start_, end_, progress));
}

}  // namespace platform
