// The dialogs' shared parts.
#include "screens/battle/DialogKit.h"

#include "battle/journal/BattleJournal.h"
#include "platform/scene/DesignSize.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemSprite.h"
#include "screens/menus/FitOnScreen.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/MenuScenes.h"

using namespace platform;

namespace dialogs {

// Both states carry the same picture at the same opacity, so a press shows no change, and the
// empty callback lets a tap end here without effect.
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

float boardLift()
{
    // Half the difference of the two heights: a visible height 40 less than the design height
    // gives -20, an equal one 0.
    return Director::getInstance()->getVisibleSize().height / 2 - static_cast<float>(kDesignHeight) / 2;
}

Node* layOutBoard(Node* dialog, std::uint8_t blockerOpacity, const std::string& board, float boardY,
                  const std::vector<BoardButton>& buttons)
{
    const Director* director = Director::getInstance();
    // Only the x of this origin is used below: the dialog's own y already starts at the visible
    // bottom, so adding o.y would shift the blocker.
    const Vec2 o = director->getVisibleOrigin();
    const Size visible = director->getVisibleSize();
    // The blocker is drawn at half the design size: scale 2 covers the screen.
    dialog->addChild(touchBlocker({o.x + visible.width / 2, visible.height / 2}, blockerOpacity, 2), 0);
    // The blocker stays outside the holder, so shrinking the holder in fitResultBoard() leaves the
    // blocker at its full size.
    Node* holder = Node::create();
    dialog->addChild(holder, 1);
    Sprite* picture = menus::fileSprite(board);
    const float lift = boardLift();
    picture->setPosition(448, boardY + lift);
    holder->addChild(picture, 1);
    for (const BoardButton& button : buttons) {
        MenuItemSprite* item = pictureButton(button.file, button.callback);
        holder->addChild(overBlocker(menus::menuWith(item, {button.at.x, button.at.y + lift})), 10);
    }
    return holder;
}

void fitResultBoard(Node* holder)
{
    // The dialog's own space has its bottom on the visible bottom.
    const Rect visible = menus::visibleArea();
    // The bounds are measured at this call, so a part added to the holder afterwards is not taken
    // into account.
    menus::fitInto(holder, menus::drawnBounds(holder), {visible.getMinX(), 0, visible.size.width, visible.size.height});
}

void goToMapSelect()
{
    // Leaving a battle through a dialog ends it: no journal of it is left to resume.
    if (BattleJournal::isRecording()) BattleJournal::battleEnded();
    menus::replaceSceneWithFade(menus::createMapSelectScene());
}

// Recurses through the children and keeps no record of what was paused before: resuming also
// restarts a node that had been paused on its own.
void pauseTree(Node* node, bool paused)
{
    if (!node) return;
    if (paused)
        node->pause();
    else
        node->resume();
    for (Node* child : node->getChildren()) pauseTree(child, paused);
}

}  // namespace dialogs
