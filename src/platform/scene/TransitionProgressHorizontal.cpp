// The new scene is revealed from left to right.
#include "platform/scene/TransitionProgressHorizontal.h"

namespace platform {

TransitionProgressHorizontal* TransitionProgressHorizontal::create(float duration, Scene* scene)
{
    return makeAutoreleased<TransitionProgressHorizontal>(duration, scene);
}

}  // namespace platform
