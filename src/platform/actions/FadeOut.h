// Fading a node out until it is fully transparent.
#pragma once

#include "platform/actions/FadeTo.h"

namespace platform {

// Fades out to fully transparent, from whatever opacity the node has.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 0); }
    FadeOut* clone() const override;
};

}  // namespace platform
