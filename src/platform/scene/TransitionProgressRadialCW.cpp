// The new scene is revealed by a clockwise sweep about the centre.
#include "platform/scene/TransitionProgressRadialCW.h"

namespace platform {

TransitionProgressRadialCW* TransitionProgressRadialCW::create(float duration, Scene* scene)
{
    return makeAutoreleased<TransitionProgressRadialCW>(duration, scene);
}

}  // namespace platform
