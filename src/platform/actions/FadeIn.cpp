// A fade to fully opaque.
#include "platform/actions/FadeIn.h"

namespace platform {

FadeIn* FadeIn::create(float duration) { return makeAutoreleased<FadeIn>(duration); }

FadeIn* FadeIn::clone() const { return create(duration_); }

}  // namespace platform
