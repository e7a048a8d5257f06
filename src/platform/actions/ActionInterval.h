// Actions that take time, stepped by the frame clock.
#pragma once

#include "platform/actions/FiniteTimeAction.h"

namespace platform {

// Progress over `duration` seconds. Each step adds its dt before applying, so an action of N frames
// applies progress 1 on its N-th step and is done there.
class ActionInterval : public FiniteTimeAction {
public:
    // Sums of 1/60 are not exact in binary; a frame's worth of slack would be far too much, this is not.
    static constexpr double kTimeEpsilon = 1e-6;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return elapsed_; }
    // The length without float rounding: sequences and repeats add up their parts in double.
    virtual double getExactDuration() const { return duration_; }
    // How far the step that finished the action went past its end; what follows carries it on.
    double getOvershoot() const;
    // Applies the state `time` seconds after the start. Times within kTimeEpsilon of the start or the
    // end apply that state exactly; times outside the action (an ease that swings past the end)
    // extrapolate.
    virtual void updateToTime(double time);

protected:
    bool initWithDuration(float duration);

    double elapsed_ = 0;
};

}  // namespace platform
