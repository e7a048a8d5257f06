// The elastic-out curve: a damped sine.
#include "platform/actions/EaseElasticOut.h"

#include "platform/actions/CreateEase.h"

#include <cmath>
#include <numbers>

namespace platform {

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period)
{
    return createEase<EaseElasticOut>("EaseElasticOut", action, period);
}

bool EaseElasticOut::init(ActionInterval* action, float period)
{
    period_ = period > 0 ? period : kDefaultPeriod;
    return initWithAction(action);
}

EaseElasticOut* EaseElasticOut::clone() const { return create(static_cast<ActionInterval*>(inner_->clone()), period_); }

float EaseElasticOut::ease(float progress) const
{
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    // A sine that starts a quarter swing early, so it leaves 0 at full speed, damped by 2^(-10 t).
    const float shift = period_ / 4;
    const float twoPi = 2 * std::numbers::pi_v<float>;
    return std::pow(2.0f, -10 * progress) * std::sin((progress - shift) * twoPi / period_) + 1;
}

}  // namespace platform
