// The base of the actions that act at once, on their first step. At the end of a sequence they act
// in the frame the part before ends.
#pragma once

#include "platform/actions/FiniteTimeAction.h"

namespace platform {

// Acts once, on its first step.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return done_; }

private:
    bool done_ = false;
};

}  // namespace platform
