// Building the fail dialog and what its buttons do.
#include "screens/battle/LayerGameFailed.h"

#include "framework/TivBridge.h"
#include "platform/base/Ref.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Label.h"
#include "presentation/TivNumber2.h"
#include "screens/battle/BattleDialogHost.h"
#include "screens/battle/DialogKit.h"
#include "screens/menus/AboutPanel.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/PlayerTexts.h"

using namespace platform;

// Shows a lost battle's result and hands the player's choice back to the battle screen. init
// builds the board with its buttons and wave numbers; showTip adds its line to that board
// afterwards, so it needs a finished init. The buttons do little themselves: leaving, replaying
// and opening a panel all go through the screen.
LayerGameFailed* LayerGameFailed::create(BattleDialogHost* screen, int level, int totalWaves, int currentWave)
{
    return makeAutoreleased<LayerGameFailed>(screen, level, totalWaves, currentWave);
}

bool LayerGameFailed::init(BattleDialogHost* owner, int levelNumber, int totalWaves, int currentWave)
{
    if (!Layer::init()) return false;
    screen = owner;
    level = levelNumber;
    // Binds a member function to this dialog as a button callback.
    auto on = [this](void (LayerGameFailed::*handler)(Node*)) {
        return [this, handler](Node* sender) { (this->*handler)(sender); };
    };
    board = dialogs::layOutBoard(this, 200, "gamepass/gamefailedbg.png", 256,
                         {{"gamepass/gamemenubtn.png", {288, 170}, on(&LayerGameFailed::onSelectMenu)},
                          {"gamepass/gamereplaybtn.png", {448, 170}, on(&LayerGameFailed::onReStart)},
                          {menus::moreButtonFile("gamepass/gamemorebtn.png", "settings/gameaboutbtn.png"), {608, 170}, on(&LayerGameFailed::onMore)}});
    const float lift = dialogs::boardLift();
    TivNumber2* total = TivNumber2::create(totalWaves, 12, 20, 27, 4);
    total->setPosition(450, 236 + lift);
    board->addChild(total, 4);
    waveNumber = TivNumber2::create(currentWave, 12, 20, 27, 3);
    // A two-digit wave starts 7 further left to make room: wave 9 stands at 425, wave 10 at 418.
    waveNumber->setPosition(currentWave > 9 ? 418 : 425, 236 + lift);
    board->addChild(waveNumber, 4);
    // The crop as the enemies left it, beside the title line.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("gorvo.plist");
    // Without this frame the dialog simply goes without the picture.
    if (Sprite* eaten = Sprite::createWithSpriteFrameName("gorvo41.png")) {
        eaten->setPosition(250, 300 + lift);
        eaten->setScale(1.1f);
        board->addChild(eaten, 4);
    }
    // Fitted once the children are in place; showTip fits again because its label comes later.
    dialogs::fitResultBoard(board);
    Trace::write(TraceEvent("fail-dialog").add("level", level).add("wave", currentWave).add("waves", totalWaves));
    korvanel::TivBridge::showBanner();
    return true;
}

// Each call adds a label and removes none, so it is meant to be called once per dialog.
void LayerGameFailed::showTip(const std::string& line)
{
    tip = line;
    Label* label = Label::create(line, texts::kFont, texts::playerText(texts::TextId::TIP_WAVE).fontSize);
    label->setAnchorPoint({0.5f, 0.5f});
    label->setPosition(448, 212 + dialogs::boardLift());
    label->setColor({110, 60, 150});
    board->addChild(label, 4);
    dialogs::fitResultBoard(board);
    Trace::write(TraceEvent("fail-tip").add("tip", line));
}

// The screen stops its prop timers, any prop drag and the sounds before the move to map select.
void LayerGameFailed::onSelectMenu(Node*)
{
    menus::playSelectSound();
    screen->leaveBattle();
    dialogs::goToMapSelect();
}

void LayerGameFailed::onReStart(Node*)
{
    menus::playSelectSound();
    // The restart removes this dialog from the screen, which could free it in the middle of this
    // handler; the extra reference keeps it alive until the end.
    RefPtr<LayerGameFailed> keep(this);
    // 2 names the fail dialog as the caller, where the pause dialog passes 1. The screen ignores
    // it once its fail dialog is gone.
    screen->onReStart(2);
    korvanel::TivBridge::hideBanner();
}

void LayerGameFailed::onMore(Node*)
{
    // The panel goes on the screen, above this dialog; openPanel returns false while another panel
    // is open.
    menus::showMoreOrAbout([this](PanelLayer* about) { return screen->openPanel(about); });
}
