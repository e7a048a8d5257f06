// The plumbing that applies an ease curve to an inner action.
#include "platform/actions/ActionEase.h"

namespace platform {

bool ActionEase::initWithAction(ActionInterval* action)
{
    inner_ = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop()
{
    if (target_) inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float progress)
{
    if (!target_) return;
    // Progress from the clock stays within [0, 1]; anything else came from an outer ease and passes through.
    const bool onCurve = progress >= 0 && progress <= 1;
    inner_->update(onCurve ? ease(progress) : progress);
}

}  // namespace platform
