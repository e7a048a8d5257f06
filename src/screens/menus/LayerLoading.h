// The first screen: the logo on white while the shared atlases and the animation catalog load,
// then, one second later, the main menu.
#pragma once

#include "framework/TivBaseLayer.h"

namespace platform {
class Scene;
}

class LayerLoading : public korvanel::TivBaseLayer {
public:
    // How long the logo stays once everything is loaded.
    static constexpr float kLogoSeconds = 1.0f;

    // A white scene with the loading layer above it; only the white when the layer cannot be made.
    static platform::Scene* scene();
    // Null when the logo cannot be loaded.
    static LayerLoading* create();
    bool init() override;

    void enterNextScene(float);
};
