// Buttons of atlas frames and picture files, the two menu sounds and scene changes by fade.
#include "screens/menus/MenuKit.h"

#include "framework/TivAudioManager.h"
#include "platform/base/Log.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TransitionFade.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemSprite.h"
#include "presentation/MusicManager.h"

namespace menus {

using namespace platform;

namespace {

constexpr Color3B kPressedTint{200, 200, 200};

// Callers use the result without a null check: goldIcon() scales it at once and buttonOf() asks it
// for its frame.
Sprite* orEmpty(Sprite* sprite) { return sprite ? sprite : Sprite::create(); }

// A null `pressed` means "derive one from `normal`", so `normal` itself must not be null;
// frameButton() and fileButton() ensure that by building it through orEmpty().
MenuItemSprite* buttonOf(Sprite* normal, Sprite* pressed, MenuItem::Callback callback)
{
    if (!pressed) {
        pressed = Sprite::createWithSpriteFrame(normal->getSpriteFrame());
        // A normal sprite that stands in for a missing picture may have no frame to share; the
        // tint below still needs a sprite to act on.
        if (!pressed) pressed = Sprite::create();
        pressed->setColor(kPressedTint);
    }
    return MenuItemSprite::create(normal, pressed, std::move(callback));
}

}  // namespace

void playSelectSound() { korvanel::TivAudioManager::sharedTivAudioManager()->playSound("music/other/select.mp3"); }

void playSlideSound() { korvanel::TivAudioManager::sharedTivAudioManager()->playSound("music/other/slide.mp3"); }

void toggleSoundSwitch()
{
    // The click comes before the switch turns over, so turning the sound off is still heard, while
    // turning it on clicks silently.
    playSelectSound();
    korvanel::TivAudioManager* audio = korvanel::TivAudioManager::sharedTivAudioManager();
    if (audio->isSoundMuted())
        audio->enableSound();
    else
        audio->disableSound();
    // Read back after the change, so the trace holds the new state: true when sound is now on.
    Trace::write(TraceEvent("sound-switch").add("sound", !audio->isSoundMuted()));
}

void toggleMusicSwitch()
{
    playSelectSound();
    korvanel::TivAudioManager* audio = korvanel::TivAudioManager::sharedTivAudioManager();
    if (audio->isBGSoundMuted()) {
        // Only the switch goes on here; which tune starts is left to MusicManager, and it is asked
        // once the music is no longer muted.
        audio->enableBGSoundWithoutPlay();
        MusicManager::sharedMusic()->playMainBgMusic();
    } else {
        audio->disableBGSound();
    }
    Trace::write(TraceEvent("music-switch").add("music", !audio->isBGSoundMuted()));
}

Sprite* frameSprite(const std::string& frame) { return orEmpty(Sprite::createWithSpriteFrameName(frame)); }

Sprite* fileSprite(const std::string& file) { return orEmpty(Sprite::create(file)); }

Sprite* goldIcon(Vec2 centre)
{
    Sprite* icon = fileSprite("gamepass/goldicon.png");
    // The header's number box is 32 high: the icon a little under it.
    icon->setScale(0.75f);
    icon->setPosition(centre);
    return icon;
}

MenuItemSprite* frameButton(const std::string& normal, const std::string& pressed, MenuItem::Callback callback)
{
    // An empty pressed name has to become null here: frameSprite() never returns null, so its
    // empty sprite would suppress the tinted look. A pressed name whose frame is missing does give
    // that empty sprite, not the tint.
    return buttonOf(frameSprite(normal), pressed.empty() ? nullptr : frameSprite(pressed), std::move(callback));
}

MenuItemSprite* fileButton(const std::string& normal, const std::string& pressed, MenuItem::Callback callback)
{
    return buttonOf(fileSprite(normal), pressed.empty() ? nullptr : fileSprite(pressed), std::move(callback));
}

void setDimmed(MenuItemSprite* item, bool dimmed)
{
    if (!item) return;
    const Color3B shade = dimmed ? Color3B{120, 120, 120} : Color3B{255, 255, 255};
    // Only the normal image is shaded; the pressed one keeps its own colour. Passing false puts
    // back white and opacity 255, so the call can be repeated either way.
    if (Node* normal = item->getNormalImage()) normal->setColor(shade);
    item->setOpacity(dimmed ? 200 : 255);
    // The images are children of the item, and cascading is what lets the item's opacity reach
    // them.
    item->setCascadeOpacityEnabled(true);
}

Menu* menuWith(MenuItem* item, Vec2 position)
{
    item->setPosition(position);
    Menu* menu = Menu::create({item});
    // With the menu at the origin, the item's position reads directly in the coordinates of
    // whatever node the menu is added to.
    menu->setPosition(0, 0);
    return menu;
}

Scene* sceneHolding(Node* layer)
{
    Scene* scene = Scene::create();
    if (layer) scene->addChild(layer);
    return scene;
}

void replaceSceneWithFade(Scene* scene, float seconds)
{
    Director::getInstance()->replaceScene(TransitionFade::create(seconds, scene));
}

std::span<const char* const> sharedAtlases()
{
    // Static storage keeps the array alive after the return; the span only points into it.
    static constexpr const char* kAtlases[] = {"accessory.plist", "bonus.plist", "turret/newTurretHint.plist",
                                               "mainpage.plist", "mainlayer.plist"};
    return kAtlases;
}

void loadSharedAtlases()
{
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    for (const char* atlas : sharedAtlases()) frames->addSpriteFramesWithFile(atlas);
}

}  // namespace menus
