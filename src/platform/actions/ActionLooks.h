// Changing how a node looks over time: its opacity and its colour.
#pragma once

#include "platform/actions/ActionInterval.h"
#include "platform/base/Geometry.h"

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

// Fades up to fully opaque, from whatever opacity the node has.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 255); }
    FadeIn* clone() const override;
};

// Fades out to fully transparent, from whatever opacity the node has.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 0); }
    FadeOut* clone() const override;
};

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
