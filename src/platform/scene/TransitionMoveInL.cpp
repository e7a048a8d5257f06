// The new scene slides in from the left over the old one.
#include "platform/scene/TransitionMoveInL.h"

namespace platform {

TransitionMoveInL* TransitionMoveInL::create(float duration, Scene* scene)
{
    return makeAutoreleased<TransitionMoveInL>(duration, scene);
}

}  // namespace platform
