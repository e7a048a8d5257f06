// The new scene slides in from the right over the old one.
#include "platform/scene/TransitionMoveInR.h"

namespace platform {

TransitionMoveInR* TransitionMoveInR::create(float duration, Scene* scene)
{
    return makeAutoreleased<TransitionMoveInR>(duration, scene);
}

}  // namespace platform
