// Moving a node in a straight line to a place.
#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/base/Geometry.h"

namespace platform {

// Moves from wherever the node is when the action starts to `position`, ending exactly on it.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, Vec2 position);
    bool init(float duration, Vec2 position);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Vec2 start_, end_;
};

}  // namespace platform
