// Building a theme card from the theme's progression.
#include "screens/menus/SubjectItem.h"

#include "data/GameGlobal.h"
#include "platform/base/Ref.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "platform/ui/Label.h"
#include "screens/menus/MenuKit.h"

using namespace platform;

// Builds a card from the progression of the theme it is given, which need not be the current one.
// The picture sets the card's size, and the progress text and the lock are placed over it.
SubjectItem* SubjectItem::create(int theme) { return makeAutoreleased<SubjectItem>(theme); }

bool SubjectItem::init(int theme)
{
    if (!Node::init()) return false;
    const GameGlobal& global = GameGlobal::sharedGlobal();

    Sprite* picture = menus::frameSprite("mainlayer/theme" + std::to_string(theme) + ".png");
    picture->setAnchorPoint({0, 0});
    picture->setPosition(0, 0);
    addChild(picture, 0);
    setContentSize(picture->getContentSize());
    setAnchorPoint({0.5f, 0.5f});

    // The last passed map over the number of maps, such as "3/12".
    const std::string text =
        std::to_string(global.getLastPassMapIdx(theme)) + "/" + std::to_string(global.getCurrentThemeLevelNums(theme));
    progress = Label::create(text, "Arial", 20);
    // A card without its text is still accepted, so getProgressLabel() can return null.
    if (progress) {
        progress->setColor({255, 255, 255});
        progress->setPosition(187, 48);
        addChild(progress, 1);
    }

    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    lock = menus::frameSprite("mainlayer/lock.png");
    lock->setPosition(origin.x + 340, origin.y + 65);
    // The lock is made for an open theme too and merely hidden, so getLock() has a sprite to
    // return after a successful init.
    lock->setVisible(!global.isPassTheme(theme));
    addChild(lock, 2);
    return true;
}
