// Layers cover the whole design area and place their lower-left corner at their position.
#include "platform/scene/Layer.h"

#include "platform/scene/Director.h"

namespace platform {

Layer* Layer::create() { return makeAutoreleased<Layer>(); }

bool Layer::init()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getDesignSize());
    return true;
}

}  // namespace platform
