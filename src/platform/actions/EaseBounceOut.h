// An ease that falls onto the end and bounces on it.
#pragma once

#include "platform/actions/ActionEase.h"

namespace platform {

// Falls onto the end and bounces on it three times, each lower.
class EaseBounceOut : public ActionEase {
public:
    // Null when the action is missing (with a warning).
    static EaseBounceOut* create(ActionInterval* action);
    bool init(ActionInterval* action) { return initWithAction(action); }
    EaseBounceOut* clone() const override;
    float ease(float progress) const override;
};

}  // namespace platform
