// The dialogs' shared parts.
#include "screens/battle/DialogKit.h"

#include "battle/journal/BattleJournal.h"
#include "platform/sprites/Sprite.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemSprite.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/MenuScenes.h"

using namespace platform;

namespace dialogs {

Menu* touchBlocker(Vec2 centre, std::uint8_t opacity, float scale)
{
    Sprite* normal = menus::fileSprite("topmenu/bgbg.png");
    Sprite* pressed = menus::fileSprite("topmenu/bgbg.png");
    normal->setOpacity(opacity);
    pressed->setOpacity(opacity);
    MenuItemSprite* item = MenuItemSprite::create(normal, pressed, [](Node*) {});
    item->setScale(scale);
    Menu* menu = menus::menuWith(item, centre);
    menu->setHandlerPriority(kBlockerPriority);
    return menu;
}

Menu* overBlocker(Menu* menu)
{
    menu->setHandlerPriority(kOverBlockerPriority);
    return menu;
}

MenuItemSprite* pictureButton(const std::string& file, MenuItem::Callback callback)
{
    return menus::fileButton(file, "", std::move(callback));
}

void goToMapSelect()
{
    // Leaving a battle through a dialog ends it: no journal of it is left to resume.
    if (BattleJournal::isRecording()) BattleJournal::battleEnded();
    menus::replaceSceneWithFade(menus::createMapSelectScene());
}

}  // namespace dialogs
