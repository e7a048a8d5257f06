// Tints to a given colour.
#include "platform/actions/TintTo.h"

#include "platform/actions/Tween.h"
#include "platform/scene/Node.h"

namespace platform {

// Blends the target's colour, channel by channel, towards a fixed end colour.
TintTo* TintTo::create(float duration, Color3B color) { return makeAutoreleased<TintTo>(duration, color); }

bool TintTo::init(float duration, Color3B color)
{
    end_ = color;
    return initWithDuration(duration);
}

TintTo* TintTo::clone() const { return create(duration_, end_); }

void TintTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Read at each start and not in init, so a run begins from the colour the node has at that
    // moment; target must not be null here.
    start_ = target->getColor();
}

void TintTo::update(float progress)
{
    if (target_) target_->setColor(tween::lerp(start_, end_, progress));
}

}  // namespace platform
