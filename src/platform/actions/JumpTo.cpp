// A hopping move to a place: a hop by whatever distance is left when it starts.
#include "platform/actions/JumpTo.h"

namespace platform {

JumpTo* JumpTo::create(float duration, Vec2 position, float height, int jumps)
{
    return makeAutoreleased<JumpTo>(duration, position, height, jumps);
}

bool JumpTo::init(float duration, Vec2 position, float height, int jumps)
{
    position_ = position;
    return JumpBy::init(duration, Vec2(), height, jumps);
}

JumpTo* JumpTo::clone() const { return create(duration_, position_, height_, jumps_); }

void JumpTo::startWithTarget(Node* target)
{
    JumpBy::startWithTarget(target);
    delta_ = position_ - start_;
    end_ = position_;
}

}  // namespace platform
