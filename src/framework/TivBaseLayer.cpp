// The visible area, taken once per layer, and the texture key every new screen re-applies.
#include "framework/TivBaseLayer.h"

#include "platform/base/Ref.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/textures/TextureCipher.h"

#include <array>
#include <cstdint>

namespace korvanel {

namespace {

// Gives each screen its measurements at initialisation and keeps one program-wide texture key,
// which initKeyPart() replaces and init() passes on to the texture loader again for every layer.
std::array<std::uint32_t, 4>& keyParts()
{
    static std::array<std::uint32_t, 4> parts{};
    return parts;
}

void handKeyToLoader()
{
    const std::array<std::uint32_t, 4>& parts = keyParts();
    for (int part = 0; part < 4; ++part) platform::setTextureKeyPart(part, parts[part]);
}

}  // namespace

TivBaseLayer* TivBaseLayer::create() { return platform::makeAutoreleased<TivBaseLayer>(); }

platform::Scene* TivBaseLayer::scene()
{
    platform::Scene* scene = platform::Scene::create();
    // When the layer cannot be created, the caller still gets a scene, just an empty one.
    if (TivBaseLayer* layer = create()) scene->addChild(layer);
    return scene;
}

void TivBaseLayer::initKeyPart(unsigned a, unsigned b, unsigned c, unsigned d)
{
    keyParts() = {a, b, c, d};
    handKeyToLoader();
}

bool TivBaseLayer::init()
{
    platform::Director* director = platform::Director::getInstance();
    visibleSize = director->getVisibleSize();
    visibleOrigin = director->getVisibleOrigin();
    // The origin is added because the visible area need not start at (0, 0): origin (0, 40) and
    // size 480 x 720 give the centre (240, 400).
    visibleCenter = visibleOrigin + platform::Vec2(visibleSize.width / 2, visibleSize.height / 2);
    contentScaleFactor = director->getContentScaleFactor();
    if (!platform::Layer::init()) return false;
    handKeyToLoader();
    return true;
}

}  // namespace korvanel
