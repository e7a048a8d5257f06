// Coloured layers.
#include "platform/ui/LayerColor.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Director.h"

namespace platform {

// Keeps no colour or size of its own: init splits the colour into the node's colour and opacity
// and stores the size as its content size. draw reads these back at each call, so a later resize
// or fade shows at the next draw.
LayerColor* LayerColor::create() { return makeAutoreleased<LayerColor>(); }

LayerColor* LayerColor::create(Color4B color) { return makeAutoreleased<LayerColor>(color); }

LayerColor* LayerColor::create(Color4B color, float width, float height)
{
    return makeAutoreleased<LayerColor>(color, width, height);
}

bool LayerColor::init(Color4B color)
{
    // The design size is read at this moment only, then stored like an explicit size.
    Size design = Director::getInstance()->getDesignSize();
    return init(color, design.width, design.height);
}

bool LayerColor::init(Color4B color, float width, float height)
{
    if (!Layer::init()) return false;
    setColor({color.r, color.g, color.b});
    setOpacity(color.a);
    setContentSize({width, height});
    return true;
}

void LayerColor::changeWidth(float width) { setContentSize({width, getContentSize().height}); }

void LayerColor::changeHeight(float height) { setContentSize({getContentSize().width, height}); }

void LayerColor::changeWidthAndHeight(float width, float height) { setContentSize({width, height}); }

void LayerColor::draw(Renderer& renderer, const AffineTransform& toWorld)
{
    const Color3B& color = getDisplayedColor();
    // The rectangle starts at (0, 0) in the layer's own space; toWorld carries it to its place.
    Size size = getContentSize();
    renderer.drawSolidRect(toWorld, Rect(0, 0, size.width, size.height),
                           {color.r, color.g, color.b, getDisplayedOpacity()});
}

}  // namespace platform
