// Scenes cover the whole design area.
#include "platform/scene/Scene.h"

#include "platform/scene/Director.h"

namespace platform {

Scene* Scene::create() { return makeAutoreleased<Scene>(); }

bool Scene::init()
{
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(Director::getInstance()->getDesignSize());
    return true;
}

}  // namespace platform
