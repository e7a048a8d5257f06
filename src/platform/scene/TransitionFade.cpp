// The old scene fades to a colour (black unless given), then the new one fades in from it.
#include "platform/scene/TransitionFade.h"

namespace platform {

TransitionFade* TransitionFade::create(float duration, Scene* scene, Color3B color)
{
    return makeAutoreleased<TransitionFade>(duration, scene, color);
}

}  // namespace platform
