// Building the top bar and switching its speed and paused looks.
#include "screens/battle/LayerTopMenu.h"

#include "data/GameGlobal.h"
#include "platform/base/Ref.h"
#include "platform/scene/DesignSize.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemSprite.h"
#include "presentation/TivNumber2.h"
#include "screens/battle/BattleDialogHost.h"
#include "screens/menus/MenuKit.h"

using namespace platform;

namespace {

// One digit stands at 422 and is 16 wide at its scale; two are 25.6 wide.
constexpr float kTwoDigitWaveX = 412;

}  // namespace

namespace {

// The two spots a speed button can stand at. Both speed buttons exist all the time and trade
// places. The shown spot is measured from the bar's origin, while the hidden one is used as it is,
// far to the left of and below the screen.
const Vec2 kSpeedShown{601, 487};
const Vec2 kSpeedHidden{-701, -487};

}  // namespace

LayerTopMenu* LayerTopMenu::create(BattleDialogHost* screen, int kind)
{
    return makeAutoreleased<LayerTopMenu>(screen, kind);
}

// The owner must not be null and has to outlive the bar's buttons: the handlers call it without a
// check.
bool LayerTopMenu::init(BattleDialogHost* owner, int creationKind)
{
    if (!Layer::init()) return false;
    screen = owner;
    kind = creationKind;
    const Director* director = Director::getInstance();
    const Vec2 visibleOrigin = director->getVisibleOrigin();
    // For example, a visible area that starts at y 20 and is 40 lower than the design height gives
    // 20 - 40 = -20, so everything in the bar moves down by 20.
    origin = {visibleOrigin.x, visibleOrigin.y + director->getVisibleSize().height - static_cast<float>(kDesignHeight)};
    const Vec2 o = origin;
    auto art = [](const char* name) { return menus::fileSprite(GameGlobal::crossPlatformString(name)); };

    Sprite* background = art("topmenu/topMenuBg.png");
    background->setPosition(o.x + 448, o.y + 476);
    addChild(background, 0);
    Sprite* coinIcon = art("topmenu/coinIcon.png");
    coinIcon->setScale(0.9f);
    coinIcon->setPosition(o.x + 77, o.y + 488);
    addChild(coinIcon, 1);
    // The 5000 here and the 1 of both wave numbers are only what shows until the setLabel methods
    // are called.
    coins = TivNumber2::create(5000, 21, 26, 31, 5);
    coins->setScale(0.9f);
    coins->setPosition(o.x + 105, o.y + 469);
    addChild(coins, 3);
    pausedSign = art("topmenu/pause.png");
    pausedSign->setPosition(o.x + 448, o.y + 484);
    addChild(pausedSign, 4);
    wavesLabel = art("topmenu/waves.png");
    wavesLabel->setPosition(o.x + 448, o.y + 485);
    addChild(wavesLabel, 4);
    currentWave = TivNumber2::create(1, 12, 20, 27, 4);
    currentWave->setScale(0.8f);
    currentWave->setPosition(o.x + 422, o.y + 478);
    addChild(currentWave, 7);
    totalWaves = TivNumber2::create(1, 13, 20, 27, 3);
    totalWaves->setScale(0.8f);
    totalWaves->setPosition(o.x + 453, o.y + 478);
    addChild(totalWaves, 7);

    // Gives each button a menu of its own, so that showLook() can switch off one button's menu
    // through getParent() without touching the others.
    auto button = [this, o](const char* normal, const char* pressed, Vec2 at, void (LayerTopMenu::*handler)(Node*)) {
        MenuItemSprite* item =
            menus::fileButton(normal, pressed, [this, handler](Node* sender) { (this->*handler)(sender); });
        addChild(menus::menuWith(item, {o.x + at.x, o.y + at.y}));
        return item;
    };
    speed1 = button("topmenu/speedx1btn.png", "", kSpeedShown, &LayerTopMenu::onSpeedButton);
    speed2 = button("topmenu/speedx2btn.png", "", kSpeedHidden, &LayerTopMenu::onSpeedButton);
    // The helper has added the origin to the hidden spot. This sets it again without the origin,
    // the same position placeSpeedButtons() uses.
    speed2->setPosition(kSpeedHidden);  // off screen whatever the screen
    pauseButton = button("topmenu/pausebtn1.png", "topmenu/pausebtn2.png", {700, 486}, &LayerTopMenu::onPauseButton);
    // Pause and resume share one spot and one handler; showLook() decides which of them is there.
    resumeButton = button("topmenu/pausebtn3.png", "topmenu/pausebtn4.png", {700, 486}, &LayerTopMenu::onPauseButton);
    button("topmenu/menubtn1.png", "topmenu/menubtn2.png", {755, 486}, &LayerTopMenu::onMenuButton);
    button("topmenu/gameplayhelpbtn1.png", "topmenu/gameplayhelpbtn2.png", {810, 486}, &LayerTopMenu::onHelpButton);
    // Until this call both pause buttons are visible, and the paused sign lies over the wave
    // counter.
    showLook(true);
    return true;
}

// Wave 9 stands at 422 and ends at 438; wave 10 stands at 412 and ends at 437.6, so the right edge
// hardly moves.
void LayerTopMenu::setLabelCurWave(int wave)
{
    currentWave->setNumberWithAnimation(wave);
    // Two digits end where one does, just before the plaque's slash: "14/15", not "14 /15".
    currentWave->setPosition(origin.x + (wave > 9 ? kTwoDigitWaveX : 422), origin.y + 478);
}

void LayerTopMenu::setLabelTotalWaves(int waves) { totalWaves->setNumberWithAnimation(waves); }

void LayerTopMenu::setLabelTotalCoins(int value) { coins->setNumberWithAnimation(value); }

void LayerTopMenu::setSpeed() { showLook(true); }

// Changes only what the bar shows and the flag that onPauseButton() reverses; the screen is not
// told.
void LayerTopMenu::showLook(bool running)
{
    runningFlag = running;
    pauseButton->setVisible(running);
    resumeButton->setVisible(!running);
    // A hidden button must not take taps either: its menu goes with it.
    pauseButton->getParent()->setVisible(running);
    resumeButton->getParent()->setVisible(!running);
    pausedSign->setVisible(!running);
    wavesLabel->setVisible(running);
    currentWave->setVisible(running);
    totalWaves->setVisible(running);
}

void LayerTopMenu::onSpeedButton(Node*)
{
    menus::playSelectSound();
    // The screen gets the flag as it was before the tap: false on the first tap, while normal
    // speed shows. If it refuses, the flag and the buttons stay as they are, so the bar doesn't
    // show a speed the battle did not take.
    if (!screen->onSpeed(speedFlag)) return;
    speedFlag = !speedFlag;
    placeSpeedButtons();
}

void LayerTopMenu::showNormalSpeed()
{
    speedFlag = false;
    placeSpeedButtons();
}

// Works from speedFlag alone, so it can be called again without harm; one button is always in the
// bar and the other off screen.
void LayerTopMenu::placeSpeedButtons()
{
    speed1->setPosition(speedFlag ? kSpeedHidden : origin + kSpeedShown);
    speed2->setPosition(speedFlag ? origin + kSpeedShown : kSpeedHidden);
}

void LayerTopMenu::onPauseButton(Node*)
{
    menus::playSelectSound();
    // The look turns over only when the screen accepts, for pausing and resuming alike.
    if (!screen->onPause()) return;
    showLook(!runningFlag);
}

void LayerTopMenu::onMenuButton(Node*) { screen->onMenu(); }

void LayerTopMenu::onHelpButton(Node*)
{
    menus::playSelectSound();
    screen->createHelpLayer();
}
