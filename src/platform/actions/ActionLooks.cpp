// Fades and tints.
#include "platform/actions/ActionLooks.h"

#include "platform/actions/Tween.h"
#include "platform/scene/Node.h"

namespace platform {

// Blends a node's opacity or colour from the value it has at the start to a fixed end value. init
// stores the end, startWithTarget reads the start from the node, and the inherited step turns
// elapsed time into the progress that update blends with.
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
    // Read anew on each start, so a rerun begins from the current opacity. The target must not be
    // null here, though update tolerates a cleared one.
    start_ = target->getOpacity();
}

void FadeTo::update(float progress)
{
    if (target_) target_->setOpacity(tween::lerpByte(start_, end_, progress));
}

FadeIn* FadeIn::create(float duration) { return makeAutoreleased<FadeIn>(duration); }

// Overridden so that the copy is a FadeIn too; init supplies the end value 255 again.
FadeIn* FadeIn::clone() const { return create(duration_); }

FadeOut* FadeOut::create(float duration) { return makeAutoreleased<FadeOut>(duration); }

FadeOut* FadeOut::clone() const { return create(duration_); }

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
    start_ = target->getColor();
}

void TintTo::update(float progress)
{
    if (target_) target_->setColor(tween::lerp(start_, end_, progress));
}

}  // namespace platform
