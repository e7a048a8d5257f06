// An instant action is done on its first step, whatever time that step brings.
#include "platform/actions/ActionInstant.h"

namespace platform {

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
