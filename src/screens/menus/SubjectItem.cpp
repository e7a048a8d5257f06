// Building a theme card from the theme's progression.
#include "screens/menus/SubjectItem.h"

#include "data/GameGlobal.h"
#include "platform/base/Ref.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Label.h"
#include "platform/ui/LayerColor.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/PlayerTexts.h"

using namespace platform;

// Puts a theme's picture, map count, medal count and lock into a single node, reading the numbers
// from GameGlobal while init runs. create hands the theme number on to init. The picture sets the
// card's size, and the other parts are laid over it at fixed coordinates. isPassTheme decides both
// the medal plaque and the lock, so a card shows one or the other.
SubjectItem* SubjectItem::create(int theme) { return makeAutoreleased<SubjectItem>(theme); }

bool SubjectItem::init(int theme)
{
    if (!Node::init()) return false;
    const GameGlobal& global = GameGlobal::sharedGlobal();

    Sprite* picture = menus::frameSprite("mainlayer/theme" + std::to_string(theme) + ".png");
    picture->setAnchorPoint({0, 0});
    picture->setPosition(0, 0);
    addChild(picture, 0);
    // With the picture's size, the middle anchor below lets the owner place the card by its
    // centre, while the children still count from the lower left corner.
    setContentSize(picture->getContentSize());
    setAnchorPoint({0.5f, 0.5f});

    const std::string text =
        std::to_string(global.getLastPassMapIdx(theme)) + "/" + std::to_string(global.getCurrentThemeLevelNums(theme));
    progress = Label::create(text, "Arial", 20);
    if (progress) {
        progress->setColor({255, 255, 255});
        progress->setPosition(187, 48);
        addChild(progress, 1);
    }

    // The medals won in the theme beside its maps, once it is open: a medal and "won/possible".
    const int medals = global.getMedalSum(theme);
    const int possible = GameGlobal::kBestMedal * global.getCurrentThemeLevelNums(theme);
    if (global.isPassTheme(theme)) {
        medalsLabel = Label::create(std::to_string(medals) + "/" + std::to_string(possible), texts::kFont, 20);
        // The plaque is cut to the text: for a text 60 wide it is 102 wide and spans x 262 to 364,
        // with the medal at its left, the text from 292 to 352 and 12 left over at the right.
        const Size text = medalsLabel->getContentSize();
        // A dark plaque like the maps' one, so that it reads on the card's bright picture.
        LayerColor* plaque = LayerColor::create({58, 40, 30, 215}, text.width + 42, 34);
        plaque->setPosition(262, 31);
        addChild(plaque, 1);
        Sprite* medal = menus::frameSprite("mainlayer/goldmedal.png");
        medal->setScale(0.32f);
        medal->setPosition(276, 50);
        addChild(medal, 2);
        medalsLabel->setAnchorPoint({0, 0.5f});
        medalsLabel->setColor({255, 236, 150});
        medalsLabel->setPosition(292, 48);
        addChild(medalsLabel, 2);
    }
    Trace::write(TraceEvent("theme-card").add("theme", theme).add("medals", medals).add("of", possible));

    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    lock = menus::frameSprite("mainlayer/lock.png");
    lock->setPosition(origin.x + 340, origin.y + 65);
    lock->setVisible(!global.isPassTheme(theme));
    addChild(lock, 2);
    return true;
}
