// The parts of the action base that every action shares.
#include "platform/actions/Action.h"

namespace platform {

void Action::startWithTarget(Node* target)
{
    originalTarget_ = target;
    target_ = target;
}

void Action::stop() { target_ = nullptr; }

}  // namespace platform
