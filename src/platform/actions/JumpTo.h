// Moving a node in hops to a place.
#pragma once

#include "platform/actions/JumpBy.h"
#include "platform/base/Geometry.h"

namespace platform {

// Hops to `position`, ending exactly on it.
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, Vec2 position, float height, int jumps);
    bool init(float duration, Vec2 position, float height, int jumps);
    JumpTo* clone() const override;
    void startWithTarget(Node* target) override;

private:
    Vec2 position_;
};

}  // namespace platform
