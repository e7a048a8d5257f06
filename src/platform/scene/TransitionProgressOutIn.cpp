// The old scene shrinks away into the centre while the new one grows into place.
#include "platform/scene/TransitionProgressOutIn.h"

namespace platform {

TransitionProgressOutIn* TransitionProgressOutIn::create(float duration, Scene* scene)
{
    return makeAutoreleased<TransitionProgressOutIn>(duration, scene);
}

}  // namespace platform
