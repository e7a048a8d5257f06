// Repeating an action a given number of times.
#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/actions/ChildAction.h"

#include <optional>

namespace platform {

// Runs its action `times` times back to back; each round restarts it from the state the last one left
// (so a repeated move-by keeps going). A round starts in the frame the previous one ends, with the
// time that frame had left over: n rounds of a 0.5 s action end on frame 30·n.
class Repeat : public ActionInterval {
public:
    // Null when the action is missing (with a warning). Zero times does nothing and ends at once.
    static Repeat* create(FiniteTimeAction* action, unsigned times);

    bool init(FiniteTimeAction* action, unsigned times);
    Repeat* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;
    void updateToTime(double time) override;
    double getExactDuration() const override { return total_; }

    FiniteTimeAction* getInnerAction() const { return inner_ ? inner_->action() : nullptr; }
    unsigned getTimes() const { return times_; }

private:
    std::optional<ChildAction> inner_;
    unsigned times_ = 0;
    double total_ = 0;
    unsigned completed_ = 0;  // rounds that have ended
    bool innerStarted_ = false;
    unsigned run_ = 0;  // changes on every start and stop, so a call-back that stops us is noticed
};

}  // namespace platform
