// Scaling by given factors.
#include "platform/actions/ScaleBy.h"

namespace platform {

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY)
{
    return makeAutoreleased<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY)
{
    factorX_ = factorX;
    factorY_ = factorY;
    return ScaleTo::init(duration, 1, 1);  // the end follows from the node's scale at the start
}

ScaleBy* ScaleBy::clone() const { return create(duration_, factorX_, factorY_); }

void ScaleBy::startWithTarget(Node* target)
{
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

}  // namespace platform
