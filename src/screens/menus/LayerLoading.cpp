// Loading what every screen shares, then leaving for the main menu.
#include "screens/menus/LayerLoading.h"

#include "platform/base/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "platform/ui/LayerColor.h"
#include "presentation/AnimationManager.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/MenuScenes.h"

#include <utility>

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

    // The pieces load over the logo's first frames, long before its second is over; the main menu
    // comes a second after this screen started, whenever the pieces were done.
    // The first frame is left to the logo alone.
    schedule(
        [this, firstFrame = true](float) mutable {
            if (std::exchange(firstFrame, false)) return;
            if (!loadNextPiece()) unschedule("loadNextPiece");
        },
        "loadNextPiece");
    scheduleOnce([this](float dt) { enterNextScene(dt); }, kLogoSeconds, "enterNextScene");
    return true;
}

bool LayerLoading::loadNextPiece()
{
    const auto atlases = menus::sharedAtlases();
    if (loaded_ < atlases.size()) {
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(atlases[loaded_++]);
        return true;
    }
    if (loaded_ == atlases.size()) {
        ++loaded_;
        AnimationManager::getInstance()->initAnimationMap();
    }
    return false;
}

void LayerLoading::enterNextScene(float)
{
    // Never before everything is there, even if the frames ran out before the pieces did.
    while (loadNextPiece()) {
    }
    menus::replaceSceneWithFade(menus::createWelcomeScene());
}
