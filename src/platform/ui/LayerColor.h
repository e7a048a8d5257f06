// A plain coloured rectangle: backgrounds, dimming behind dialogs, flashes.
#pragma once

#include "platform/scene/Layer.h"

namespace platform {

class LayerColor : public Layer {
public:
    // Covers the whole design area.
    static LayerColor* create();
    static LayerColor* create(Color4B color);
    static LayerColor* create(Color4B color, float width, float height);
    bool init() override { return init({0, 0, 0, 0}); }
    bool init(Color4B color);
    bool init(Color4B color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);

    // Drawn with the displayed colour and opacity; the colour's alpha is the starting opacity.
    void draw(Renderer& renderer, const AffineTransform& toWorld) override;
};

}  // namespace platform
