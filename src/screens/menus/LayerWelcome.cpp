// Building the title screen and what its buttons and keys do.
#include "screens/menus/LayerWelcome.h"

#include "battle/journal/BattleJournal.h"
#include "data/GameGlobal.h"
#include "framework/TivAudioManager.h"
#include "framework/TivBridge.h"
#include "platform/base/Ref.h"
#include "platform/input/KeypadDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemSprite.h"
#include "presentation/MusicManager.h"
#include "screens/menus/AboutPanel.h"
#include "screens/menus/LeaveGameDialog.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/MenuScenes.h"
#include "screens/menus/ResumeOffer.h"
#include "screens/menus/SettingsPanel.h"
#include "screens/shop/ShopOverlay.h"

namespace {

constexpr int kShopOverlayTag = 9900;
constexpr int kResumeOfferTag = 9901;
constexpr int kLeaveDialogTag = 9902;
constexpr int kPanelTag = 9903;
constexpr int kPanelZ = 100;

}  // namespace

using namespace platform;

LayerWelcome* LayerWelcome::create() { return makeAutoreleased<LayerWelcome>(); }

Scene* LayerWelcome::scene() { return menus::sceneHolding(create()); }

bool LayerWelcome::init()
{
    if (!TivBaseLayer::init()) return false;
    const Vec2 o = visibleOrigin;
    // The right-hand buttons keep their distance from the visible right edge (56 on the design
    // width), so a screen that crops the sides still shows them.
    const float right = o.x + visibleSize.width;

    Sprite* background = menus::frameSprite("mainpage/mainmenubg.png");
    background->setPosition(visibleCenter);
    addChild(background, 0);

    struct Button {
        const char* frame;
        Vec2 position;
        int z;
        void (LayerWelcome::*handler)(Node*);
    };
    const Button buttons[] = {
        {"mainpage/playbtn.png", {o.x + 187, o.y + 282}, 5, &LayerWelcome::menuStart},
        {"mainpage/shopbtn.png", {o.x + 187, o.y + 180}, 10, &LayerWelcome::menuShop},
        {"mainpage/morebtn.png", {o.x + 187, o.y + 79}, 11, &LayerWelcome::menuMore},
        {"mainpage/helpbtn.png", {right - 56, o.y + 50}, 11, &LayerWelcome::menuHelp},
    };
    for (const Button& button : buttons) {
        auto handler = button.handler;
        auto callback = [this, handler](Node* sender) { (this->*handler)(sender); };
        // Without a store on the host there are no other games to list: the button is the game's
        // own "About" and says so.
        const bool about = handler == &LayerWelcome::menuMore && !korvanel::TivBridge::hostHasStore();
        MenuItemSprite* item = about ? menus::fileButton("settings/aboutbtn.png", "", callback)
                                     : menus::frameButton(button.frame, "", callback);
        addChild(menus::menuWith(item, button.position), button.z);
    }
    MenuItemSprite* gear = menus::fileButton("settings/gearbtn.png", "", [this](Node* sender) { menuSettings(sender); });
    addChild(menus::menuWith(gear, {right - 281, o.y + 50}), 11);

    // The two switches sit left of the help button, the sound's before the music's.
    soundItem = menus::frameButton("mainpage/soundon.png", "", [this](Node* sender) { menuSound(sender); });
    musicItem = menus::frameButton("mainpage/musicon.png", "", [this](Node* sender) { menuMusic(sender); });
    addChild(menus::menuWith(soundItem, {right - 206, o.y + 50}), 11);
    addChild(menus::menuWith(musicItem, {right - 131, o.y + 50}), 11);
    showSwitches();

    // A battle that did not end is offered first.
    if (std::optional<BattleJournalContents> left = BattleJournal::findLeftBattle())
        addChild(ResumeOffer::create(left->head.theme, left->head.level), 100, kResumeOfferTag);
    return true;
}

void LayerWelcome::showSwitches()
{
    korvanel::TivAudioManager* audio = korvanel::TivAudioManager::sharedTivAudioManager();
    auto show = [](MenuItemSprite* item, const std::string& frame) {
        Sprite* normal = menus::frameSprite(frame);
        Sprite* pressed = menus::frameSprite(frame);
        pressed->setColor({200, 200, 200});
        item->setNormalImage(normal);
        item->setSelectedImage(pressed);
    };
    show(soundItem, audio->isSoundMuted() ? "mainpage/soundoff.png" : "mainpage/soundon.png");
    show(musicItem, audio->isBGSoundMuted() ? "mainpage/musicoff.png" : "mainpage/musicon.png");
}

void LayerWelcome::menuStart(Node*)
{
    menus::playSelectSound();
    // The current level stays: theme 1's map select then opens on it.
    GameGlobal::sharedGlobal().setCurrentTheme(1);
    menus::replaceSceneWithFade(menus::createThemeSelectScene());
}

void LayerWelcome::menuShop(Node*)
{
    menus::playSelectSound();
    createShopLayerItem();
}

void LayerWelcome::createShopLayerItem(bool sellShopFirst)
{
    // One shop at a time; the overlay takes the menu's taps until it has slid out.
    if (getChildByTag(kShopOverlayTag)) return;
    Trace::write(TraceEvent("shop-requested").add("mode", 1));
    const auto first = sellShopFirst ? ShopOverlay::FirstPanel::SELL_SHOP : ShopOverlay::FirstPanel::PROP_SHOP;
    addChild(ShopOverlay::create(1, {}, first), 99, kShopOverlayTag);
}

void LayerWelcome::menuMore(Node*)
{
    menus::showMoreOrAbout([this](PanelLayer* about) {
        if (getChildByTag(kPanelTag)) return false;
        addChild(about, kPanelZ, kPanelTag);
        return true;
    });
}

void LayerWelcome::menuSettings(Node*)
{
    if (getChildByTag(kPanelTag)) return;
    menus::playSelectSound();
    // The sliders may have turned a switch off or on: the switches show it once the panel goes.
    addChild(SettingsPanel::create(SettingsPanel::Place::MAIN_MENU, [this] { showSwitches(); }), kPanelZ, kPanelTag);
}

void LayerWelcome::menuHelp(Node*)
{
    menus::playSelectSound();
    menus::replaceSceneWithFade(menus::createHelpScene(1));
}

void LayerWelcome::menuSound(Node*)
{
    menus::toggleSoundSwitch();
    showSwitches();
}

void LayerWelcome::menuMusic(Node*)
{
    menus::toggleMusicSwitch();
    showSwitches();
}

void LayerWelcome::onEnter()
{
    TivBaseLayer::onEnter();
    MusicManager::sharedMusic()->playMainBgMusic();
    korvanel::TivBridge::startBanner();
    korvanel::TivBridge::resetBannerPosition(2);
    Director::getInstance()->getKeypadDispatcher().addHandler(this);
}

void LayerWelcome::onExit()
{
    Director::getInstance()->getKeypadDispatcher().removeHandler(this);
    TivBaseLayer::onExit();
}

void LayerWelcome::keyBackClicked()
{
    // One level back, as on a phone: the resume offer is declined, a shop steps out as its close
    // buttons do, the question to leave is answered No; only on the bare menu does the key ask
    // whether to leave.
    if (auto* offer = dynamic_cast<ResumeOffer*>(getChildByTag(kResumeOfferTag)); offer && offer->isVisible()) {
        offer->answerNo();
        return;
    }
    if (auto* panel = dynamic_cast<PanelLayer*>(getChildByTag(kPanelTag)); panel && !panel->isClosing()) {
        panel->backKey();
        return;
    }
    if (auto* shop = dynamic_cast<ShopOverlay*>(getChildByTag(kShopOverlayTag))) {
        shop->backKey();
        return;
    }
    if (auto* leave = dynamic_cast<LeaveGameDialog*>(getChildByTag(kLeaveDialogTag))) {
        if (leave->isVisible()) leave->answerNo();
        return;
    }
    addChild(LeaveGameDialog::create(), 100, kLeaveDialogTag);
}

void LayerWelcome::keyMenuClicked() {}
