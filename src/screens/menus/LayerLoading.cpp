// Loading what every screen shares, then leaving for the main menu.
#include "screens/menus/LayerLoading.h"

#include "platform/base/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/sprites/Sprite.h"
#include "platform/ui/LayerColor.h"
#include "presentation/AnimationManager.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/MenuScenes.h"

using namespace platform;

Scene* LayerLoading::scene()
{
    Scene* scene = Scene::create();
    scene->setName("LayerLoading");
    scene->addChild(LayerColor::create({255, 255, 255, 255}));
    if (LayerLoading* layer = create()) scene->addChild(layer);
    return scene;
}

LayerLoading* LayerLoading::create() { return makeAutoreleased<LayerLoading>(); }

bool LayerLoading::init()
{
    if (!TivBaseLayer::init()) return false;
    Sprite* logo = Sprite::create("logo.png");
    if (!logo) return false;
    logo->setAnchorPoint({0.5f, 0.5f});
    logo->setPosition(visibleCenter);
    addChild(logo, 2);

    menus::loadSharedAtlases();
    AnimationManager::getInstance()->initAnimationMap();
    // Counted from here, so the logo stays its second however long the loading took.
    scheduleOnce([this](float dt) { enterNextScene(dt); }, kLogoSeconds, "enterNextScene");
    return true;
}

void LayerLoading::enterNextScene(float) { menus::replaceSceneWithFade(menus::createWelcomeScene()); }
