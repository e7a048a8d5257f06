// Hides the node.
#include "platform/actions/Hide.h"

#include "platform/scene/Node.h"

namespace platform {

// Hides the target on any update, whatever the progress, and does nothing without a target.
Hide* Hide::create() { return makeAutoreleased<Hide>(); }

void Hide::update(float progress)
{
    (void)progress;
    if (target_) target_->setVisible(false);
}

}  // namespace platform
