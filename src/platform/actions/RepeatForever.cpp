// Endless rounds of one action, each carrying on the time the last one left over.
#include "platform/actions/RepeatForever.h"

#include "platform/base/Log.h"

namespace platform {

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    if (!action) {
        logWarning("RepeatForever: no action to repeat");
        return nullptr;
    }
    return makeAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action)
{
    inner_ = action;
    return true;
}

RepeatForever* RepeatForever::clone() const { return create(static_cast<ActionInterval*>(inner_->clone())); }

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    ++run_;
    inner_->startWithTarget(target);
}

void RepeatForever::stop()
{
    if (target_) {
        ++run_;
        inner_->stop();
    }
    Action::stop();
}

void RepeatForever::step(float dt)
{
    if (!target_) return;
    const unsigned run = run_;
    // A round shorter than a frame may end several times in one step; one of no length once a frame.
    const bool zeroLength = inner_->getExactDuration() <= ActionInterval::kTimeEpsilon;
    double carry = dt;
    for (;;) {
        inner_->step(static_cast<float>(carry));
        if (run != run_ || !inner_->isDone()) return;
        carry = inner_->getOvershoot();
        inner_->stop();
        inner_->startWithTarget(target_);
        if (zeroLength) return;
    }
}

}  // namespace platform
