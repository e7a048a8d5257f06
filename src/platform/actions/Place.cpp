// Places the node.
#include "platform/actions/Place.h"

#include "platform/scene/Node.h"

namespace platform {

// Puts the target at the stored position on any update, ignoring the progress; without a target
// nothing happens.
Place* Place::create(Vec2 position) { return makeAutoreleased<Place>(position); }

bool Place::init(Vec2 position)
{
    position_ = position;
    return true;
}

void Place::update(float progress)
{
    (void)progress;
    if (target_) target_->setPosition(position_);
}

}  // namespace platform
