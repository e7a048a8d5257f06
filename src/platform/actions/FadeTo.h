// Changing how a node looks over time: fading its opacity to a value.
#pragma once

#include "platform/actions/ActionInterval.h"

#include <cstdint>

namespace platform {

// Fades the node's own opacity (0 transparent, 255 opaque) to `opacity`, ending exactly on it.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    bool init(float duration, std::uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

protected:
    std::uint8_t end_ = 255;
    std::uint8_t start_ = 255;
};

}  // namespace platform
