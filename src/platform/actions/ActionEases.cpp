// The ease curves and the plumbing that applies them to an inner action.
#include "platform/actions/ActionEases.h"

#include "platform/base/Log.h"

#include <cmath>
#include <numbers>
#include <string>

namespace platform {

namespace {
template <typename Ease, typename... Args>
Ease* createEase(const char* name, ActionInterval* action, Args... args)
{
    if (!action) {
        logWarning(std::string(name) + ": no action to ease");
        return nullptr;
    }
    return makeAutoreleased<Ease>(action, args...);
}
}  // namespace

bool ActionEase::initWithAction(ActionInterval* action)
{
    inner_ = action;
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop()
{
    if (target_) inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float progress)
{
    if (!target_) return;
    // Progress from the clock stays within [0, 1]; anything else came from an outer ease and passes through.
    const bool onCurve = progress >= 0 && progress <= 1;
    inner_->update(onCurve ? ease(progress) : progress);
}

EaseBackOut* EaseBackOut::create(ActionInterval* action) { return createEase<EaseBackOut>("EaseBackOut", action); }

EaseBackOut* EaseBackOut::clone() const { return create(static_cast<ActionInterval*>(inner_->clone())); }

float EaseBackOut::ease(float progress) const
{
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    // The classic overshoot of about 10 %.
    constexpr float kOvershoot = 1.70158f;
    const float t = progress - 1;
    return t * t * ((kOvershoot + 1) * t + kOvershoot) + 1;
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period)
{
    return createEase<EaseElasticOut>("EaseElasticOut", action, period);
}

bool EaseElasticOut::init(ActionInterval* action, float period)
{
    period_ = period > 0 ? period : kDefaultPeriod;
    return initWithAction(action);
}

EaseElasticOut* EaseElasticOut::clone() const
{
    return create(static_cast<ActionInterval*>(inner_->clone()), period_);
}

float EaseElasticOut::ease(float progress) const
{
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    // A sine that starts a quarter swing early, so it leaves 0 at full speed, damped by 2^(-10 t).
    const float shift = period_ / 4;
    const float twoPi = 2 * std::numbers::pi_v<float>;
    return std::pow(2.0f, -10 * progress) * std::sin((progress - shift) * twoPi / period_) + 1;
}

EaseBounceOut* EaseBounceOut::create(ActionInterval* action) { return createEase<EaseBounceOut>("EaseBounceOut", action); }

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
