// Shows a hidden node and hides a shown one.
#include "platform/actions/ToggleVisibility.h"

#include "platform/scene/Node.h"

namespace platform {

ToggleVisibility* ToggleVisibility::create() { return makeAutoreleased<ToggleVisibility>(); }

void ToggleVisibility::update(float progress)
{
    (void)progress;
    if (target_) target_->setVisible(!target_->isVisible());
}

}  // namespace platform
