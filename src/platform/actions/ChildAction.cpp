// Driving the parts of composite actions by time.
#include "platform/actions/ChildAction.h"

namespace platform {

// Measures a part once, when it is wrapped, and later drives it by time if it is an interval, or
// by a single full update if not.
double exactDurationOf(const FiniteTimeAction& action)
{
    if (auto* interval = dynamic_cast<const ActionInterval*>(&action)) return interval->getExactDuration();
    return action.getDuration();
}

// The action must not be null, since measuring length_ dereferences it.
ChildAction::ChildAction(FiniteTimeAction* action, double start)
    : action_(action),
      interval_(dynamic_cast<ActionInterval*>(action)),
      start_(start),
      length_(exactDurationOf(*action))
{
}

void ChildAction::applyAt(double localTime) const
{
    if (interval_)
        interval_->updateToTime(localTime);
    else
        action_->update(1);
}

}  // namespace platform
