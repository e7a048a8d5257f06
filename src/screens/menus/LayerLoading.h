// The first screen: the logo on white, then, one second later, the main menu. The first frame
// needs only the logo; the shared atlases and the animation catalog load one piece a frame while
// the logo shows, so the game shows something at once and the menu comes on the same frame.
#pragma once

#include "framework/TivBaseLayer.h"

#include <cstddef>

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
    // One piece of what every later screen shares: an atlas, or at last the animation catalog.
    // False once nothing is left.
    bool loadNextPiece();

private:
    std::size_t loaded_ = 0;
};
