// Eased timing: the inner action runs over the same time, with its progress reshaped by a curve.
// Every curve starts at exactly 0 and ends at exactly 1; in between it may swing past 1.
#pragma once

#include "platform/actions/ActionInterval.h"

namespace platform {

// Common to the eases: owns the inner action and hands it the reshaped progress.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    double getExactDuration() const override { return inner_->getExactDuration(); }
    ActionInterval* getInnerAction() const { return inner_.get(); }

    // The curve itself, for progress in [0, 1].
    virtual float ease(float progress) const = 0;

protected:
    bool initWithAction(ActionInterval* action);

    RefPtr<ActionInterval> inner_;
};

// Overshoots a little past the end and settles back onto it.
class EaseBackOut : public ActionEase {
public:
    // Null when the action is missing (with a warning).
    static EaseBackOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    EaseBackOut* clone() const override;
    float ease(float progress) const override;
};

// Springs past the end and rings down onto it; `period` is the length of one swing as a fraction of
// the duration (0.3 by default; shorter periods ring more times).
class EaseElasticOut : public ActionEase {
public:
    static constexpr float kDefaultPeriod = 0.3f;
    // Null when the action is missing (with a warning). A period that is not positive falls back to 0.3.
    static EaseElasticOut* create(ActionInterval* action, float period = kDefaultPeriod);
    bool init(ActionInterval* action, float period);
    EaseElasticOut* clone() const override;
    float ease(float progress) const override;
    float getPeriod() const { return period_; }

private:
    float period_ = kDefaultPeriod;
};

// Falls onto the end and bounces on it three times, each lower.
class EaseBounceOut : public ActionEase {
public:
    // Null when the action is missing (with a warning).
    static EaseBounceOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    EaseBounceOut* clone() const override;
    float ease(float progress) const override;
};

}  // namespace platform
