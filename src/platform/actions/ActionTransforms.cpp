// Scale and rotation actions.
#include "platform/actions/ActionTransforms.h"

#include "platform/actions/Tween.h"
#include "platform/scene/Node.h"

#include <cmath>

namespace platform {

// Scales and turns a node by interpolating between values fixed when the action starts. The To
// actions take their end from init, the By actions derive it from the node in startWithTarget,
// which therefore has to run before update. Clones carry only the requested values, so each copy
// measures its own node.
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
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float progress)
{
    if (!target_) return;
    target_->setScaleX(tween::lerp(startX_, endX_, progress));
    target_->setScaleY(tween::lerp(startY_, endY_, progress));
}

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
    // A scale of 2 with factor 1.5 ends at 3, and a second run ends at 4.5. A start scale of 0
    // stays 0 for finite factors.
    endX_ = startX_ * factorX_;
    endY_ = startY_ * factorY_;
}

void ScaleBy::update(float progress)
{
    if (!target_) return;
    target_->setScaleX(tween::lerp(startX_, endX_, progress));
    target_->setScaleY(tween::lerp(startY_, endY_, progress));
}

RotateTo* RotateTo::create(float duration, float degrees) { return makeAutoreleased<RotateTo>(duration, degrees); }

bool RotateTo::init(float duration, float degrees)
{
    end_ = degrees;
    return initWithDuration(duration);
}

RotateTo* RotateTo::clone() const { return create(duration_, end_); }

void RotateTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // The turn still to make, brought into (-180, 180].
    float turn = std::fmod(end_ - target->getRotation(), 360.0f);
    // fmod keeps the sign of its first argument and stays under 360 in size, so one correction is
    // enough. From 350 to 10 the difference is -340, which the next line turns into 20.
    if (turn > 180) turn -= 360;
    // The <= sends exactly -180 to 180, so a half turn has one fixed direction.
    if (turn <= -180) turn += 360;
    // Counted back from the end, so start_ may lie whole turns away from the node's own rotation,
    // which looks the same. In the 350 to 10 case it is -10, and the node runs from -10 to 10.
    start_ = end_ - turn;
}

void RotateTo::update(float progress)
{
    if (target_) target_->setRotation(tween::lerp(start_, end_, progress));
}

RotateBy* RotateBy::create(float duration, float degrees) { return makeAutoreleased<RotateBy>(duration, degrees); }

bool RotateBy::init(float duration, float degrees)
{
    delta_ = degrees;
    return initWithDuration(duration);
}

RotateBy* RotateBy::clone() const { return create(duration_, delta_); }

void RotateBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
    // Not reduced to a single turn: a delta of 720 spins the node twice.
    end_ = start_ + delta_;
}

void RotateBy::update(float progress)
{
    if (target_) target_->setRotation(tween::lerp(start_, end_, progress));
}

}  // namespace platform
