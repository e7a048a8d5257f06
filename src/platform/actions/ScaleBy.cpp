// Scaling by given factors.
#include "platform/actions/ScaleBy.h"

#include "platform/actions/Tween.h"
#include "platform/scene/Node.h"

namespace platform {

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY)
{
    return makeAutoreleased<ScaleBy>(duration, factorX, factorY);
}

bool ScaleBy::init(float duration, float factorX, float factorY)
{
    factorX_ = factorX;
    factorY_ = factorY;
    return initWithDuration(duration);
}

ScaleBy* ScaleBy::clone() const { return create(duration_, factorX_, factorY_); }

void ScaleBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

void ScaleBy::update(float progress)
{
    if (!target_) return;
    target_->setScaleX(tween::lerp(startX_, endX_, progress));
    target_->setScaleY(tween::lerp(startY_, endY_, progress));
}

}  // namespace platform
