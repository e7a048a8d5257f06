// Building the win dialog, crediting its gold and what its buttons do.
#include "screens/battle/LayerGameWin.h"

#include "framework/TivBridge.h"
#include "framework/TivUserDefaultManager.h"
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

LayerGameWin* LayerGameWin::create(LayerGamePlay* screen, int level, int totalWaves, int currentWave,
                                   bool cropUntouched, bool obstaclesCleared)
{
    return makeAutoreleased<LayerGameWin>(screen, level, totalWaves, currentWave, cropUntouched, obstaclesCleared);
}

int LayerGameWin::goldFor(bool cropUntouched, bool obstaclesCleared)
{
    return kGoldPerMark * ((cropUntouched ? 1 : 0) + (obstaclesCleared ? 1 : 0));
}

bool LayerGameWin::init(LayerGamePlay* owner, int levelNumber, int totalWaves, int currentWave, bool cropUntouched,
                        bool obstaclesCleared)
{
    if (!Layer::init()) return false;
    screen = owner;
    level = levelNumber;
    const Director* director = Director::getInstance();
    const Vec2 o = director->getVisibleOrigin();
    const Size visible = director->getVisibleSize();
    addChild(dialogs::touchBlocker({o.x + visible.width / 2, o.y + visible.height / 2}, 100, 2), 0);

    Sprite* board = menus::fileSprite("gamepass/gamewinbg.png");
    board->setPosition(448, o.y + 256);
    addChild(board, 1);

    struct Button {
        const char* file;
        float x;
        void (LayerGameWin::*handler)(Node*);
    };
    const Button buttons[] = {{"gamepass/gamenextbtn.png", 448, &LayerGameWin::onNextLevel},
                              {"gamepass/gamemorebtn.png", 603, &LayerGameWin::onMore},
                              {"gamepass/gamemenubtn.png", 297, &LayerGameWin::onSelectMenu}};
    for (const Button& b : buttons) {
        auto handler = b.handler;
        MenuItemSprite* item =
            dialogs::pictureButton(b.file, [this, handler](Node* sender) { (this->*handler)(sender); });
        addChild(dialogs::overBlocker(menus::menuWith(item, {b.x, o.y + 135})), 10);
    }

    Sprite* obstaclesMark = menus::fileSprite(obstaclesCleared ? "gamepass/getbg.png" : "gamepass/nogetbg.png");
    obstaclesMark->setPosition(395, 221);
    addChild(obstaclesMark, 10);
    Sprite* cropMark = menus::fileSprite(cropUntouched ? "gamepass/getbg.png" : "gamepass/nogetbg.png");
    cropMark->setPosition(612, 223);
    addChild(cropMark, 10);
    goldEarned = goldFor(cropUntouched, obstaclesCleared);

    TivNumber2* gold = TivNumber2::create(goldEarned, 16, 18, 22, 1);
    gold->setPosition(478, 300);
    addChild(gold, 4);
    TivNumber2* total = TivNumber2::create(totalWaves, 12, 20, 27, 4);
    total->setPosition(453, 253);
    addChild(total, 4);
    wavesNumber = TivNumber2::create(currentWave - 1, 12, 20, 27, 3);
    wavesNumber->setPosition(currentWave > 10 ? 416 : 422, 254);
    addChild(wavesNumber, 4);

    Sprite* harvest = menus::fileSprite(obstaclesCleared ? "gamepass/harvet01.png" : "gamepass/harvet02.png");
    harvest->setPosition(425, 420);
    addChild(harvest, 5);

    korvanel::TivUserDefaultManager* store = korvanel::TivUserDefaultManager::sharedTivUserDefaultManager();
    store->setCurrentGold(store->getCurrentGold(false) + goldEarned);
    Trace::write(TraceEvent("win-dialog")
                     .add("level", level)
                     .add("waves", totalWaves)
                     .add("cropUntouched", cropUntouched)
                     .add("obstaclesCleared", obstaclesCleared)
                     .add("gold", goldEarned));
    korvanel::TivBridge::showBanner();
    return true;
}

void LayerGameWin::onNextLevel(Node*)
{
    menus::playSelectSound();
    RefPtr<LayerGameWin> keep(this);
    screen->onNextLevel();
    korvanel::TivBridge::hideBanner();
}

void LayerGameWin::onMore(Node*)
{
    menus::playSelectSound();
    korvanel::TivBridge::showMore();
}

void LayerGameWin::onSelectMenu(Node*)
{
    menus::playSelectSound();
    screen->leaveBattle();
    dialogs::goToMapSelect();
    korvanel::TivBridge::hideBanner();
}
