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

}  // namespace platform
