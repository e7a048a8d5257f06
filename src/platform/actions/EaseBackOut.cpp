// The back-out curve.
#include "platform/actions/EaseBackOut.h"

#include "platform/actions/CreateEase.h"

namespace platform {

// Wraps another action and reshapes its progress with a cubic curve; a clone wraps a clone of the
// inner action.
EaseBackOut* EaseBackOut::create(ActionInterval* action) { return createEase<EaseBackOut>("EaseBackOut", action); }

EaseBackOut* EaseBackOut::clone() const { return create(static_cast<ActionInterval*>(inner_->clone())); }

float EaseBackOut::ease(float progress) const
{
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    // The classic overshoot of about 10 %.
    constexpr float kOvershoot = 1.70158f;
    const float t = progress - 1;
    // At progress 0.5, t is -0.5 and the result is about 1.088, already past the end.
    return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
}

}  // namespace platform
