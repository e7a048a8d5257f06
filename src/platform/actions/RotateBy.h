// Turning a node by an angle.
#pragma once

#include "platform/actions/ActionInterval.h"

namespace platform {

// Turns by `degrees` (clockwise when positive) from the angle the node has when the action starts.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float delta_ = 0;
    float start_ = 0;
    float end_ = 0;
};

}  // namespace platform
