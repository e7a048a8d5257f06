// Moving a node in a straight line by a distance.
#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/base/Geometry.h"

namespace platform {

// Moves by `delta` from wherever the node is when the action starts; repeated, it keeps going.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);
    bool init(float duration, Vec2 delta);
    MoveBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Vec2 delta_;
    Vec2 start_, end_;
};

}  // namespace platform
