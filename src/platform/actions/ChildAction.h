// One part of a sequence, spawn or repeat: the action, where it starts inside its owner and how long
// it lasts, measured in double so that long chains of short parts keep their frame.
#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/base/Ref.h"

namespace platform {

class ChildAction {
public:
    ChildAction(FiniteTimeAction* action, double start);

    FiniteTimeAction* action() const { return action_.get(); }
    double start() const { return start_; }
    double length() const { return length_; }
    double end() const { return start_ + length_; }
    // Zero-length parts (instant actions, zero-second intervals) act once, when their time is reached.
    bool isInstant() const { return length_ <= 0; }
    // True once the owner's clock has reached the part's end.
    bool isReachedAt(double ownerTime) const { return ownerTime + ActionInterval::kTimeEpsilon >= end(); }
    // Applies the part `localTime` seconds after its own start (instant parts act whatever the time).
    void applyAt(double localTime) const;

private:
    RefPtr<FiniteTimeAction> action_;
    ActionInterval* interval_;  // the same action when it takes time, else null
    double start_;
    double length_;
};

// A part's length in double: timed actions report their exact length, instant ones none.
double exactDurationOf(const FiniteTimeAction& action);

}  // namespace platform
