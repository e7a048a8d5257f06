// Building the pause dialog and what its buttons do.
#include "screens/battle/LayerGamePaused.h"

#include "framework/TivAudioManager.h"
#include "framework/TivBridge.h"
#include "platform/base/Ref.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemSprite.h"
#include "presentation/MusicManager.h"
#include "screens/battle/BattleDialogHost.h"
#include "screens/battle/DialogKit.h"
#include "screens/menus/FitOnScreen.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/SettingsPanel.h"

using namespace platform;

LayerGamePaused* LayerGamePaused::create(BattleDialogHost* screen, int kind)
{
    return makeAutoreleased<LayerGamePaused>(screen, kind);
}

bool LayerGamePaused::init(BattleDialogHost* owner, int)
{
    if (!Layer::init()) return false;
    screen = owner;
    const Director* director = Director::getInstance();
    const Vec2 o = director->getVisibleOrigin();
    const Size visible = director->getVisibleSize();
    addChild(dialogs::touchBlocker({o.x + visible.width / 2, o.y + visible.height / 2}, 200, 3), 0);

    // What stands on the board, shrunk together where the screen shows too little height.
    Node* holder = Node::create();
    addChild(holder, 1);
    Sprite* board = menus::fileSprite("pause/pausebgbg.png");
    board->setPosition(448, o.y + 221);
    holder->addChild(board, 1);
    struct Button {
        const char* file;
        float y;
        void (LayerGamePaused::*handler)(Node*);
    };
    const Button buttons[] = {{"pause/resumebtn.png", 258, &LayerGamePaused::onResume},
                              {"pause/restartbtn.png", 188, &LayerGamePaused::onReStart},
                              {"pause/menubtn.png", 118, &LayerGamePaused::onSelectMenu}};
    for (const Button& b : buttons) {
        auto handler = b.handler;
        MenuItemSprite* item =
            dialogs::pictureButton(b.file, [this, handler](Node* sender) { (this->*handler)(sender); });
        holder->addChild(dialogs::overBlocker(menus::menuWith(item, {448, o.y + b.y})), 2);
    }
    // The two switches sit on the board's upper corners, either side of its title.
    soundItem = menus::frameButton("mainpage/soundon.png", "", [this](Node* sender) { onSound(sender); });
    musicItem = menus::frameButton("mainpage/musicon.png", "", [this](Node* sender) { onMusic(sender); });
    holder->addChild(dialogs::overBlocker(menus::menuWith(soundItem, {448 - 150, o.y + 345})), 2);
    holder->addChild(dialogs::overBlocker(menus::menuWith(musicItem, {448 + 150, o.y + 345})), 2);
    // The gear on the board's lower corner: the settings over the dialog.
    MenuItemSprite* gear = menus::fileButton("settings/gearbtn.png", "", [this](Node* sender) { onSettings(sender); });
    holder->addChild(dialogs::overBlocker(menus::menuWith(gear, {448 + 150, o.y + 104})), 2);
    showSwitches();
    // At rest the dialog stands at the screen's origin.
    menus::fitOnScreen(holder);
    return true;
}

void LayerGamePaused::onSettings(Node*)
{
    menus::playSelectSound();
    // The sliders may turn a switch off or on; the switches show it when the panel goes.
    screen->openPanel(SettingsPanel::create(SettingsPanel::Place::BATTLE, [this] { showSwitches(); }));
}

void LayerGamePaused::showSwitches()
{
    korvanel::TivAudioManager* audio = korvanel::TivAudioManager::sharedTivAudioManager();
    auto show = [](MenuItemSprite* item, const std::string& frame) {
        // The pressed look is a second sprite of the same frame, tinted to 200 of 255, so the
        // normal picture keeps its full brightness.
        Sprite* pressed = menus::frameSprite(frame);
        pressed->setColor({200, 200, 200});
        item->setNormalImage(menus::frameSprite(frame));
        item->setSelectedImage(pressed);
    };
    show(soundItem, audio->isSoundMuted() ? "mainpage/soundoff.png" : "mainpage/soundon.png");
    show(musicItem, audio->isBGSoundMuted() ? "mainpage/musicoff.png" : "mainpage/musicon.png");
}

void LayerGamePaused::onResume(Node*)
{
    menus::playSelectSound();
    // The screen removes this dialog at the end of its slide; it must live through the call.
    RefPtr<LayerGamePaused> keep(this);
    // Acts only while the screen is in its pause-dialog mode. A battle that was also paused by the
    // bar's button stays held after the dialog has gone.
    screen->onResume();
    korvanel::TivBridge::hideBanner();
}

void LayerGamePaused::onReStart(Node*)
{
    menus::playSelectSound();
    // Restart removes the dialog at once, without a slide, while this handler is still running.
    RefPtr<LayerGamePaused> keep(this);
    screen->onReStart(1);
    korvanel::TivBridge::hideBanner();
}

void LayerGamePaused::onSelectMenu(Node*)
{
    menus::playSelectSound();
    // Stops prop timers, any drag and the sounds before the scene changes. The journal isn't ended
    // here, so the battle left this way can still be resumed.
    screen->leaveBattle();
    dialogs::goToMapSelect();
}

void LayerGamePaused::onSound(Node*)
{
    // Toggle first, then redraw: the other way round, the switch would show the state before the
    // tap.
    menus::toggleSoundSwitch();
    showSwitches();
}

void LayerGamePaused::onMusic(Node*)
{
    menus::toggleMusicSwitch();
    showSwitches();
}
