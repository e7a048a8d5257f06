// The bounce-out curve: a fall and three bounces.
#include "platform/actions/EaseBounceOut.h"

#include "platform/actions/CreateEase.h"

namespace platform {

EaseBounceOut* EaseBounceOut::create(ActionInterval* action)
{
    return createEase<EaseBounceOut>("EaseBounceOut", action);
}

EaseBounceOut* EaseBounceOut::clone() const { return create(static_cast<ActionInterval*>(inner_->clone())); }

float EaseBounceOut::ease(float progress) const
{
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    // A fall and three bounces, parabolas of equal curvature that touch 1 at 1/2.75, 2/2.75, 2.5/2.75.
    constexpr float kCurvature = 7.5625f;
    constexpr float kSpan = 2.75f;
    float t = progress;
    if (t < 1 / kSpan) return kCurvature * t * t;
    if (t < 2 / kSpan) {
        t -= 1.5f / kSpan;
        return kCurvature * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        t -= 2.25f / kSpan;
        return kCurvature * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kCurvature * t * t + 0.984375f;
}

}  // namespace platform
