// An ease that overshoots the end a little and settles back onto it.
#pragma once

#include "platform/actions/ActionEase.h"

namespace platform {

// Overshoots a little past the end and settles back onto it.
class EaseBackOut : public ActionEase {
public:
    // Null when the action is missing (with a warning).
    static EaseBackOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    EaseBackOut* clone() const override;
    float ease(float progress) const override;
};

}  // namespace platform
