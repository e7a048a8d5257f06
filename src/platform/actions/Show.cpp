// Shows the node.
#include "platform/actions/Show.h"

#include "platform/scene/Node.h"

namespace platform {

// Makes the target visible on each update, at once and whatever the progress value.
Show* Show::create() { return makeAutoreleased<Show>(); }

void Show::update(float progress)
{
    (void)progress;
    if (target_) target_->setVisible(true);
}

}  // namespace platform
