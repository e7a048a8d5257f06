// Scaling to given factors.
#include "platform/actions/ScaleTo.h"

#include "platform/actions/Tween.h"
#include "platform/scene/Node.h"

namespace platform {

// Interpolates the two scale factors independently, from the values read at the start to the
// stored ends.
ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    return makeAutoreleased<ScaleTo>(duration, scaleX, scaleY);
}

bool ScaleTo::init(float duration, float scaleX, float scaleY)
{
    endX_ = scaleX;
    endY_ = scaleY;
    return initWithDuration(duration);
}

ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // ScaleBy computes its ends from these two values right after calling this method, so they
    // must be read here and not later in update.
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float progress)
{
    if (!target_) return;
    target_->setScaleX(tween::lerp(startX_, endX_, progress));
    target_->setScaleY(tween::lerp(startY_, endY_, progress));
}

}  // namespace platform
