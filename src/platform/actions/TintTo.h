// Changing how a node looks over time: tinting its colour to a value.
#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/base/Geometry.h"

#include <cstdint>

namespace platform {

// Tints the node's colour to `color`, ending exactly on it.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, Color3B color);
    static TintTo* create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue)
    {
        return create(duration, Color3B{red, green, blue});
    }
    bool init(float duration, Color3B color);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float progress) override;

private:
    Color3B end_;
    Color3B start_;
};

}  // namespace platform
