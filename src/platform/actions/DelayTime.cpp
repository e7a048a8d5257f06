// A wait of a given number of seconds.
#include "platform/actions/DelayTime.h"

namespace platform {

DelayTime* DelayTime::create(float duration) { return makeAutoreleased<DelayTime>(duration); }

DelayTime* DelayTime::clone() const { return create(duration_); }

}  // namespace platform
