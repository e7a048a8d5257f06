// Turning to an angle.
#include "platform/actions/RotateTo.h"

#include "platform/actions/Tween.h"
#include "platform/scene/Node.h"

#include <cmath>

namespace platform {

// Works out at each start how far to turn, then interpolates up to the stored angle.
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
    if (turn > 180) turn -= 360;
    if (turn <= -180) turn += 360;
    // The start is shifted by whole turns and the end left alone: from 350 to 10, the turn of -340
    // becomes 20, so the rotation runs from -10 to 10.
    start_ = end_ - turn;
}

void RotateTo::update(float progress)
{
    if (target_) target_->setRotation(tween::lerp(start_, end_, progress));
}

}  // namespace platform
