// Turning a node to an angle, the shorter way round.
#pragma once

#include "platform/actions/ActionInterval.h"

namespace platform {

// Turns to an absolute angle in degrees (clockwise), the shorter way round: the turn is never more
// than half a turn, and exactly half a turn goes clockwise. The node ends on exactly the angle asked
// for, not on a whole turn away from it, so code that compares its rotation with that angle works;
// while turning, the rotation runs within half a turn of that angle.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    float end_ = 0;
    float start_ = 0;
};

}  // namespace platform
