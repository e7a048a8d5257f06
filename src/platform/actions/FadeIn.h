// Fading a node up until it is fully opaque.
#pragma once

#include "platform/actions/FadeTo.h"

namespace platform {

// Fades up to fully opaque, from whatever opacity the node has.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 255); }
    FadeIn* clone() const override;
};

}  // namespace platform
