// Building the fail dialog and what its buttons do.
#include "screens/battle/LayerGameFailed.h"

#include "framework/TivBridge.h"
#include "platform/base/Ref.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemSprite.h"
#include "presentation/TivNumber2.h"
#include "screens/battle/DialogKit.h"
#include "screens/battle/LayerGamePlay.h"
#include "screens/menus/MenuKit.h"

using namespace platform;

LayerGameFailed* LayerGameFailed::create(LayerGamePlay* screen, int level, int totalWaves, int currentWave)
{
    return makeAutoreleased<LayerGameFailed>(screen, level, totalWaves, currentWave);
}

bool LayerGameFailed::init(LayerGamePlay* owner, int levelNumber, int totalWaves, int currentWave)
{
    if (!Layer::init()) return false;
    screen = owner;
    level = levelNumber;
    const Director* director = Director::getInstance();
    const Vec2 o = director->getVisibleOrigin();
    const Size visible = director->getVisibleSize();
    addChild(dialogs::touchBlocker({o.x + visible.width / 2, o.y + visible.height / 2}, 200, 2), 0);

    Sprite* board = menus::fileSprite("gamepass/gamefailedbg.png");
    board->setPosition(448, o.y + 256);
    addChild(board, 1);
    struct Button {
        const char* file;
        float x;
        void (LayerGameFailed::*handler)(Node*);
    };
    const Button buttons[] = {{"gamepass/gamemenubtn.png", 288, &LayerGameFailed::onSelectMenu},
                              {"gamepass/gamereplaybtn.png", 448, &LayerGameFailed::onReStart},
                              {"gamepass/gamemorebtn.png", 608, &LayerGameFailed::onMore}};
    for (const Button& b : buttons) {
        auto handler = b.handler;
        MenuItemSprite* item =
            dialogs::pictureButton(b.file, [this, handler](Node* sender) { (this->*handler)(sender); });
        addChild(dialogs::overBlocker(menus::menuWith(item, {b.x, o.y + 170})), 10);
    }
    TivNumber2* total = TivNumber2::create(totalWaves, 12, 20, 27, 4);
    total->setPosition(450, 236);
    addChild(total, 4);
    waveNumber = TivNumber2::create(currentWave, 12, 20, 27, 3);
    waveNumber->setPosition(currentWave > 9 ? 418 : 425, 236);
    addChild(waveNumber, 4);
    Trace::write(TraceEvent("fail-dialog").add("level", level).add("wave", currentWave).add("waves", totalWaves));
    korvanel::TivBridge::showBanner();
    return true;
}

void LayerGameFailed::onSelectMenu(Node*)
{
    menus::playSelectSound();
    screen->leaveBattle();
    dialogs::goToMapSelect();
}

void LayerGameFailed::onReStart(Node*)
{
    menus::playSelectSound();
    RefPtr<LayerGameFailed> keep(this);
    screen->onReStart(2);
    korvanel::TivBridge::hideBanner();
}

void LayerGameFailed::onMore(Node*)
{
    menus::playSelectSound();
    korvanel::TivBridge::showMore();
}
