// Building the fail dialog and what its buttons do.
#include "screens/battle/LayerGameFailed.h"

#include "framework/TivBridge.h"
#include "platform/base/Ref.h"
#include "platform/trace/Trace.h"
#include "presentation/TivNumber2.h"
#include "screens/battle/DialogKit.h"
#include "screens/battle/LayerGamePlay.h"
#include "screens/menus/MenuKit.h"

using namespace platform;

// Shows the lost battle's wave count over a board with three buttons. The battle screen creates it
// once its journal is closed, then slides it in; init() lays out the board and numbers, and each
// button handler passes the decision back to the screen or the host bridge. Only replay makes the
// screen remove the dialog during the handler's own call.
LayerGameFailed* LayerGameFailed::create(LayerGamePlay* screen, int level, int totalWaves, int currentWave)
{
    return makeAutoreleased<LayerGameFailed>(screen, level, totalWaves, currentWave);
}

bool LayerGameFailed::init(LayerGamePlay* owner, int levelNumber, int totalWaves, int currentWave)
{
    if (!Layer::init()) return false;
    screen = owner;
    level = levelNumber;
    // Binds a member handler to this dialog, so the three table rows need only name the method.
    auto on = [this](void (LayerGameFailed::*handler)(Node*)) {
        return [this, handler](Node* sender) { (this->*handler)(sender); };
    };
    // The slide in showDialog() ends at the visible origin's height, so the positions here don't
    // add it.
    dialogs::layOutBoard(this, 200, "gamepass/gamefailedbg.png", 256,
                         {{"gamepass/gamemenubtn.png", {288, 170}, on(&LayerGameFailed::onSelectMenu)},
                          {"gamepass/gamereplaybtn.png", {448, 170}, on(&LayerGameFailed::onReStart)},
                          {"gamepass/gamemorebtn.png", {608, 170}, on(&LayerGameFailed::onMore)}});
    const float lift = dialogs::boardLift();
    TivNumber2* total = TivNumber2::create(totalWaves, 12, 20, 27, 4);
    total->setPosition(450, 236 + lift);
    addChild(total, 4);
    waveNumber = TivNumber2::create(currentWave, 12, 20, 27, 3);
    // A number from 10 up starts 7 units further left to make room for its second digit: wave 9
    // sits at 425, wave 10 at 418.
    waveNumber->setPosition(currentWave > 9 ? 418 : 425, 236 + lift);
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
    // onReStart(2) takes the dialog off the screen and clears the screen's pointer to it; this
    // reference keeps the object alive until the handler returns.
    RefPtr<LayerGameFailed> keep(this);
    screen->onReStart(2);
    korvanel::TivBridge::hideBanner();
}

void LayerGameFailed::onMore(Node*)
{
    menus::playSelectSound();
    korvanel::TivBridge::showMore();
}
