// Building the win dialog and what its buttons do.
#include "screens/battle/LayerGameWin.h"

#include "framework/TivBridge.h"
#include "platform/base/Ref.h"
#include "platform/sprites/Sprite.h"
#include "platform/trace/Trace.h"
#include "presentation/TivNumber2.h"
#include "screens/battle/BattleDialogHost.h"
#include "screens/battle/DialogKit.h"
#include "screens/menus/AboutPanel.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/SelectMapItem.h"

#include <algorithm>
#include <string>

using namespace platform;

namespace {

// Where the board's picture leaves room for the marks and the numbers (its names stand beside).
constexpr float kMarkOffset = 110;
constexpr float kMarkY = 217;
constexpr float kMarkScale = 0.75f;
constexpr float kGoldY = 288;
// The reward's digits are drawn larger than the board's other numbers: it is the row that pays.
constexpr float kGoldScale = 1.4f;
constexpr float kIconGap = 6;
constexpr float kWavesY = 254;
constexpr float kHeldWavesEnd = 490;
constexpr float kTotalWavesX = 503;

// The width of a number display of `number` with its digits `spacing` apart, each `digitWidth` wide.
float digitsWide(int number, int spacing, int digitWidth)
{
    const int digits = static_cast<int>(std::to_string(std::max(number, 0)).size());
    return static_cast<float>(spacing * (digits - 1) + digitWidth);
}

}  // namespace

LayerGameWin* LayerGameWin::create(BattleDialogHost* screen, int level, int totalWaves, int currentWave,
                                   const BattleResult& result)
{
    return makeAutoreleased<LayerGameWin>(screen, level, totalWaves, currentWave, result);
}

bool LayerGameWin::init(BattleDialogHost* owner, int levelNumber, int totalWaves, int currentWave,
                        const BattleResult& result)
{
    if (!Layer::init()) return false;
    screen = owner;
    level = levelNumber;
    auto on = [this](void (LayerGameWin::*handler)(Node*)) {
        return [this, handler](Node* sender) { (this->*handler)(sender); };
    };
    board = dialogs::layOutBoard(this, 100, "gamepass/winboard.png", 256,
                         {{"gamepass/gamenextbtn.png", {448, 135}, on(&LayerGameWin::onNextLevel)},
                          {menus::moreButtonFile("gamepass/gamemorebtn.png", "settings/gameaboutbtn.png"), {603, 135}, on(&LayerGameWin::onMore)},
                          {"gamepass/gamemenubtn.png", {297, 135}, on(&LayerGameWin::onSelectMenu)}});

    // Every row stands centred on the board (x 448): the board's picture holds the names, here
    // go the marks and the numbers.
    const float lift = dialogs::boardLift();
    const struct {
        bool got;
        float x;
    } marks[] = {{result.obstaclesCleared, 448 - kMarkOffset}, {result.cropUntouched, 448 + kMarkOffset}};
    for (const auto& m : marks) {
        Sprite* mark = menus::fileSprite(m.got ? "gamepass/getbg.png" : "gamepass/nogetbg.png");
        mark->setScale(kMarkScale);
        mark->setPosition(m.x, kMarkY + lift);
        board->addChild(mark, 10);
    }
    goldEarned = result.gold;

    // The gold reward: the gold icon and the number counting up to what was won.
    goldNumber = TivNumber2::create(0, 16, 18, 22, 1);
    goldNumber->setScale(kGoldScale);
    goldNumber->setNumberWithAnimation(goldEarned);
    Sprite* goldIcon = menus::fileSprite("gamepass/goldicon.png");
    const float digitsWidth = digitsWide(goldEarned, 16, 18) * kGoldScale;
    const float rowWidth = goldIcon->getContentSize().width + kIconGap + digitsWidth;
    const float rowLeft = 448 - rowWidth / 2;
    goldIcon->setPosition(rowLeft + goldIcon->getContentSize().width / 2, kGoldY + 11 * kGoldScale + lift);
    board->addChild(goldIcon, 4);
    goldNumber->setPosition(rowLeft + goldIcon->getContentSize().width + kIconGap, kGoldY + lift);
    board->addChild(goldNumber, 4);

    // The waves held end at the slash, the total begins after it, whatever their digits.
    TivNumber2* total = TivNumber2::create(totalWaves, 12, 20, 27, 4);
    total->setPosition(kTotalWavesX, kWavesY + lift);
    board->addChild(total, 4);
    wavesNumber = TivNumber2::create(currentWave - 1, 12, 20, 27, 3);
    wavesNumber->setPosition(kHeldWavesEnd - digitsWide(currentWave - 1, 12, 20), kWavesY + lift);
    board->addChild(wavesNumber, 4);

    Sprite* harvest = menus::fileSprite(result.obstaclesCleared ? "gamepass/harvet01.png" : "gamepass/harvet02.png");
    harvest->setPosition(425, 420 + lift);
    board->addChild(harvest, 5);
    // The medal the battle earned, as map select will show it, in the band under the title.
    if (const char* frame = SelectMapItem::medalFrame(result.medal); *frame) {
        medalSprite = Sprite::createWithSpriteFrameName(frame);
        if (medalSprite) {
            medalSprite->setPosition(448, 352 + lift);
            medalSprite->setScale(0.8f);
            board->addChild(medalSprite, 5);
        }
    }

    dialogs::fitResultBoard(board);
    Trace::write(TraceEvent("win-dialog")
                     .add("level", level)
                     .add("waves", totalWaves)
                     .add("cropUntouched", result.cropUntouched)
                     .add("obstaclesCleared", result.obstaclesCleared)
                     .add("gold", goldEarned));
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
    menus::showMoreOrAbout([this](PanelLayer* about) { return screen->openPanel(about); });
}

void LayerGameWin::onSelectMenu(Node*)
{
    menus::playSelectSound();
    // The battle is left before the switch to map select.
    screen->leaveBattle();
    dialogs::goToMapSelect();
    korvanel::TivBridge::hideBanner();
}
