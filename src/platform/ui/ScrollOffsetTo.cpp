// The glide of a scroll view's content to an offset.
#include "platform/ui/ScrollOffsetTo.h"

#include "platform/actions/Tween.h"
#include "platform/base/Log.h"
#include "platform/ui/ScrollView.h"

namespace platform {

ScrollOffsetTo* ScrollOffsetTo::create(float duration, Vec2 offset)
{
    return makeAutoreleased<ScrollOffsetTo>(duration, offset);
}

bool ScrollOffsetTo::init(float duration, Vec2 offset)
{
    end_ = offset;
    return initWithDuration(duration);
}

ScrollOffsetTo* ScrollOffsetTo::clone() const { return create(duration_, end_); }

void ScrollOffsetTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    auto* view = dynamic_cast<ScrollView*>(target);
    if (!view) {
        logWarning("ScrollOffsetTo: the target is not a scroll view; nothing scrolls");
        target_ = nullptr;
        return;
    }
    start_ = view->getContentOffset();
}

void ScrollOffsetTo::update(float progress)
{
    auto* view = static_cast<ScrollView*>(target_);
    if (!view) return;
    const float rest = 1 - progress;
    // Exactly 0 and 1 at the ends, so the strip stops on the very offset it was sent to.
    const float eased = 1 - rest * rest * rest;
    view->moveContainer(tween::lerp(start_, end_, eased));
}

}  // namespace platform
