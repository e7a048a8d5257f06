// Building the win dialog, crediting its gold and what its buttons do.
#include "screens/battle/LayerGameWin.h"

#include "framework/TivBridge.h"
#include "framework/TivUserDefaultManager.h"
#include "platform/base/Ref.h"
#include "platform/sprites/Sprite.h"
#include "platform/trace/Trace.h"
#include "presentation/TivNumber2.h"
#include "screens/battle/DialogKit.h"
#include "screens/battle/LayerGamePlay.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/SelectMapItem.h"

using namespace platform;

// Builds the dialog shown after a won battle and pays out its gold while doing so. All the work
// happens in init: it lays out the board with three buttons, adds marks, numbers, harvest picture
// and medal, then adds the gold to the stored total and shows the banner. Since building is
// paying, a dialog must be created once for each win. The button handlers pass next level and
// leaving on to the battle screen, whose plain pointer has to stay valid as long as the dialog can
// be tapped.
LayerGameWin* LayerGameWin::create(LayerGamePlay* screen, int level, int totalWaves, int currentWave,
                                   bool cropUntouched, bool obstaclesCleared, int medal)
{
    return makeAutoreleased<LayerGameWin>(screen, level, totalWaves, currentWave, cropUntouched, obstaclesCleared,
                                          medal);
}

int LayerGameWin::goldFor(bool cropUntouched, bool obstaclesCleared)
{
    // Each mark is worth 5, so the result is 0, 5 or 10.
    return kGoldPerMark * ((cropUntouched ? 1 : 0) + (obstaclesCleared ? 1 : 0));
}

bool LayerGameWin::init(LayerGamePlay* owner, int levelNumber, int totalWaves, int currentWave, bool cropUntouched,
                        bool obstaclesCleared, int medal)
{
    // Failing here comes before the payout, so no gold is credited.
    if (!Layer::init()) return false;
    screen = owner;
    level = levelNumber;
    // Turns a member function into the callback a button takes, bound to this dialog.
    auto on = [this](void (LayerGameWin::*handler)(Node*)) {
        return [this, handler](Node* sender) { (this->*handler)(sender); };
    };
    dialogs::layOutBoard(this, 100, "gamepass/gamewinbg.png", 256,
                         {{"gamepass/gamenextbtn.png", {448, 135}, on(&LayerGameWin::onNextLevel)},
                          {"gamepass/gamemorebtn.png", {603, 135}, on(&LayerGameWin::onMore)},
                          {"gamepass/gamemenubtn.png", {297, 135}, on(&LayerGameWin::onSelectMenu)}});

    // Added to each y below, so that what is placed here moves together with the board.
    const float lift = dialogs::boardLift();
    Sprite* obstaclesMark = menus::fileSprite(obstaclesCleared ? "gamepass/getbg.png" : "gamepass/nogetbg.png");
    obstaclesMark->setPosition(395, 221 + lift);
    addChild(obstaclesMark, 10);
    Sprite* cropMark = menus::fileSprite(cropUntouched ? "gamepass/getbg.png" : "gamepass/nogetbg.png");
    cropMark->setPosition(612, 223 + lift);
    addChild(cropMark, 10);
    goldEarned = goldFor(cropUntouched, obstaclesCleared);

    TivNumber2* gold = TivNumber2::create(goldEarned, 16, 18, 22, 1);
    gold->setPosition(478, 300 + lift);
    addChild(gold, 4);
    TivNumber2* total = TivNumber2::create(totalWaves, 12, 20, 27, 4);
    total->setPosition(453, 253 + lift);
    addChild(total, 4);
    // Shows one less than currentWave. The x follows the number shown: currentWave 10 shows 9 at
    // 422, while 11 shows 10, which has two digits, and starts further left at 416.
    wavesNumber = TivNumber2::create(currentWave - 1, 12, 20, 27, 3);
    wavesNumber->setPosition(currentWave > 10 ? 416 : 422, 254 + lift);
    addChild(wavesNumber, 4);

    Sprite* harvest = menus::fileSprite(obstaclesCleared ? "gamepass/harvet01.png" : "gamepass/harvet02.png");
    harvest->setPosition(425, 420 + lift);
    addChild(harvest, 5);
    // The medal the battle earned, as map select will show it, in the band under the title.
    if (const char* frame = SelectMapItem::medalFrame(medal); *frame) {
        medalSprite = Sprite::createWithSpriteFrameName(frame);
        // A frame name that yields no sprite leaves the board without a medal; the rest of the
        // dialog is still built.
        if (medalSprite) {
            medalSprite->setPosition(448, 352 + lift);
            medalSprite->setScale(0.8f);
            addChild(medalSprite, 5);
        }
    }

    korvanel::TivUserDefaultManager* store = korvanel::TivUserDefaultManager::sharedTivUserDefaultManager();
    // Reads the stored gold and writes back the sum, so a second init would pay again.
    store->setCurrentGold(store->getCurrentGold(false) + goldEarned);
    Trace::write(TraceEvent("win-dialog")
                     .add("level", level)
                     .add("waves", totalWaves)
                     .add("cropUntouched", cropUntouched)
                     .add("obstaclesCleared", obstaclesCleared)
                     .add("gold", goldEarned));
    // Stays up until onNextLevel or onSelectMenu hides it; onMore leaves it showing.
    korvanel::TivBridge::showBanner();
    return true;
}

void LayerGameWin::onNextLevel(Node*)
{
    menus::playSelectSound();
    // The screen may drop this dialog during the call. The reference keeps the object alive until
    // the handler has returned.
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
    // The battle is left before the switch to map select.
    screen->leaveBattle();
    dialogs::goToMapSelect();
    korvanel::TivBridge::hideBanner();
}
