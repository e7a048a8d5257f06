// Actions that take time, and actions that act at once.
#pragma once

#include "platform/actions/Action.h"

namespace platform {

// Progress over `duration` seconds. Each step adds its dt before applying, so an action of N frames
// applies progress 1 on its N-th step and is done there.
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return elapsed_; }

protected:
    bool initWithDuration(float duration);

    double elapsed_ = 0;
};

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
