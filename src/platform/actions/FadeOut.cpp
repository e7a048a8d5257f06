// A fade to fully transparent.
#include "platform/actions/FadeOut.h"

namespace platform {

FadeOut* FadeOut::create(float duration) { return makeAutoreleased<FadeOut>(duration); }

FadeOut* FadeOut::clone() const { return create(duration_); }

}  // namespace platform
