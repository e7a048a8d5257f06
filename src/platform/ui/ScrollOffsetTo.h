// The animated part of a scroll: the strip glides to a content offset and slows down as it arrives.
#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/base/Geometry.h"

namespace platform {

// Runs on a ScrollView (any other target is refused with a warning and left alone). The curve is a
// cubic ease-out: fast at first, so the strip answers the finger at once, and never past the end, so
// a snap back into the bounds does not flash the empty space beyond them.
class ScrollOffsetTo : public ActionInterval {
public:
    static ScrollOffsetTo* create(float duration, Vec2 offset);
    bool init(float duration, Vec2 offset);
    ScrollOffsetTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;
    Vec2 getEndOffset() const { return end_; }

private:
    Vec2 start_, end_;
};

}  // namespace platform
