// The base of the actions whose length is known when they are made: timed ones and instant ones.
#pragma once

#include "platform/actions/Action.h"

namespace platform {

// An action with a duration in seconds (zero for instant ones).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float duration) { duration_ = duration; }

protected:
    float duration_ = 0;
};

}  // namespace platform
