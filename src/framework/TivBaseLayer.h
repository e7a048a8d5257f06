// The common base of the game's full-screen layers: it notes the visible part of the design area
// once, when the layer is initialised, and re-applies the key of the enciphered textures.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Layer.h"

namespace platform {
class Scene;
}

namespace korvanel {

class TivBaseLayer : public platform::Layer {
public:
    static TivBaseLayer* create();
    // A new scene holding one new base layer.
    static platform::Scene* scene();

    // Stores the four parts of the texture key and hands them to the texture loader. Layers
    // initialised afterwards hand them over again; before the first call the parts are zero.
    static void initKeyPart(unsigned a, unsigned b, unsigned c, unsigned d);

    // Derived screens call this first in their own initialisation and stop when it fails.
    bool init() override;

    platform::Size getVisibleSize() const { return visibleSize; }
    platform::Vec2 getVisibleOrigin() const { return visibleOrigin; }
    platform::Vec2 getVisibleCenter() const { return visibleCenter; }
    float getContentScaleFactor() const { return contentScaleFactor; }

protected:
    platform::Size visibleSize;
    platform::Vec2 visibleOrigin;
    platform::Vec2 visibleCenter;
    float contentScaleFactor = 1;
};

}  // namespace korvanel
