// Waiting: a part of a sequence that takes time and changes nothing.
#pragma once

#include "platform/actions/ActionInterval.h"

namespace platform {

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    DelayTime* clone() const override;
};

}  // namespace platform
