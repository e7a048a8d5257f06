// A straight move to a place.
#include "platform/actions/MoveTo.h"

#include "platform/actions/Tween.h"
#include "platform/scene/Node.h"

namespace platform {

// Interpolates from the position read at the start to a stored end, which a restart leaves
// unchanged.
MoveTo* MoveTo::create(float duration, Vec2 position) { return makeAutoreleased<MoveTo>(duration, position); }

bool MoveTo::init(float duration, Vec2 position)
{
    end_ = position;
    return initWithDuration(duration);
}

// The start position is not handed over; the copy reads its own when it is started.
MoveTo* MoveTo::clone() const { return create(duration_, end_); }

void MoveTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

void MoveTo::update(float progress)
{
    if (target_) target_->setPosition(tween::lerp(start_, end_, progress));
}

}  // namespace platform
