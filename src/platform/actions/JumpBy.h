// Moving a node in hops by a distance.
#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/base/Geometry.h"

namespace platform {

// Hops `jumps` times over `delta`, each hop `height` above the straight line (a parabola). Zero
// jumps is a straight move.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
    bool init(float duration, Vec2 delta, float height, int jumps);
    JumpBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    Vec2 delta_;
    float height_ = 0;
    int jumps_ = 1;
    Vec2 start_, end_;
};

}  // namespace platform
