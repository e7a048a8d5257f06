// Fades to a given opacity; fading in and out are fades to the two ends.
#include "platform/actions/FadeTo.h"

#include "platform/actions/Tween.h"
#include "platform/scene/Node.h"

namespace platform {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) { return makeAutoreleased<FadeTo>(duration, opacity); }

bool FadeTo::init(float duration, std::uint8_t opacity)
{
    end_ = opacity;
    return initWithDuration(duration);
}

FadeTo* FadeTo::clone() const { return create(duration_, end_); }

void FadeTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float progress)
{
    if (target_) target_->setOpacity(tween::lerpByte(start_, end_, progress));
}

}  // namespace platform
