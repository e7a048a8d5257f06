// An ease that springs past the end and rings down onto it.
#pragma once

#include "platform/actions/ActionEase.h"

namespace platform {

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

}  // namespace platform
