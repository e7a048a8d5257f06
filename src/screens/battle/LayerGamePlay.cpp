// The battle screen's life: creation, touches and keys, pause and speed, the outcome dialogs,
// restart and next level. The props are in LayerGamePlay_Props.cpp, the journal and the
// interruptions in LayerGamePlay_Interruptions.cpp.
#include "screens/battle/LayerGamePlay.h"

#include "screens/menus/PanelLayer.h"

#include "battle/StartingCoins.h"
#include "battle/TivTMXTiledMap.h"
#include "battle/journal/BattleJournal.h"
#include "data/GameGlobal.h"
#include "framework/TivAudioManager.h"
#include "framework/TivBridge.h"
#include "framework/TivUtility.h"
#include "platform/actions/Actions.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Ref.h"
#include "platform/events/AppNotifications.h"
#include "platform/events/NotificationCenter.h"
#include "platform/input/KeypadDispatcher.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Director.h"
#include "platform/scene/Scene.h"
#include "platform/sprites/Sprite.h"
#include "platform/trace/Trace.h"
#include "presentation/AnimationManager.h"
#include "presentation/MusicManager.h"
#include "screens/battle/FailTip.h"
#include "screens/battle/LayerBonus.h"
#include "screens/battle/LayerCountdown.h"
#include "screens/battle/LayerGameFailed.h"
#include "screens/battle/LayerGamePaused.h"
#include "screens/battle/LayerGameWin.h"
#include "screens/battle/LayerTopMenu.h"
#include "screens/battle/LevelRefusedNote.h"
#include "screens/menus/LayerHelp.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/MenuScenes.h"
#include "screens/menus/PanelLayer.h"
#include "screens/menus/PlayerTexts.h"
#include "screens/shop/ShopOverlay.h"

#include <cstdio>

using namespace platform;

namespace {

constexpr int kMapZ = 1;
constexpr int kTopMenuZ = 14;
constexpr int kCountdownZ = 1000;
constexpr int kDialogZ = 600;
constexpr int kOverlayZ = 1000;
constexpr int kShopZ = 298;
// Over the dialogs and the overlays.
constexpr int kPanelZ = 1200;
constexpr int kPanelTag = 3211;
constexpr float kSlide = 0.5f;
constexpr int kFinalWaveZ = 13;
constexpr float kFinalWaveHiddenY = 547, kFinalWaveShownY = 410;

LayerGamePlay* s_running = nullptr;

void trace(const char* what) { Trace::write(TraceEvent("battle-screen").add("what", what)); }

// The offer wall comes up about every second time a dialog opens.
void maybeShowOfferWall()
{
    if (korvanel::TivUtility::randomNumber(0, 100) > 49) korvanel::TivBridge::showOfferWall();
}

}  // namespace

bool LayerGamePlay::prepareBattle(int theme, int level)
{
    AnimationManager* animations = AnimationManager::getInstance();  // sets the texture key first
    menus::loadSharedAtlases();
    animations->initAnimationMap();
    MusicManager::sharedMusic();  // preloads the battle's sounds on first use
    GameGlobal& global = GameGlobal::sharedGlobal();
    global.setCurrentTheme(theme);
    global.setCurrentLevel(level);
    animations->loadThemeAnimal();
    if (global.getCurrentTheme() != theme || global.getCurrentLevel() != level) {
        logWarning("battle " + std::to_string(theme) + "-" + std::to_string(level) + ": the game has no such level");
        return false;
    }
    return global.initEnemyHPandEnhance();
}

Scene* LayerGamePlay::scene(int theme, int level, const BattleOpening* replayed)
{
    // A resumed battle sets the generator back to this point and builds its scene again from here.
    const std::uint64_t randomState = platform::randomState();
    LayerGamePlay* layer = prepareBattle(theme, level) ? create(replayed) : nullptr;
    if (layer) layer->randomStateBeforeBuild = randomState;
    if (layer) return menus::sceneHolding(layer);
    return LevelRefusedNote::scene(theme, level);
}

LayerGamePlay* LayerGamePlay::create(const BattleOpening* replayed)
{
    auto* layer = new LayerGamePlay();
    layer->replayedOpening = replayed;
    const bool made = layer->init();
    layer->replayedOpening = nullptr;
    if (!made) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

LayerGamePlay* LayerGamePlay::runningBattle() { return s_running; }

LayerGamePlay::~LayerGamePlay()
{
    if (s_running == this) s_running = nullptr;
}

bool LayerGamePlay::init()
{
    if (!TivBaseLayer::init()) return false;
    topMenu = LayerTopMenu::create(this, 1);
    topMenu->setPosition(0, 0);
    addChild(topMenu, kTopMenuZ);
    if (!createMap()) return false;
    createBonusLayer();
    setBaseCoins();
    showTotalWaves();
    GameGlobal::sharedGlobal().setSpeedable(false);
    createPropButtons();
    gamestartPause();
    if (replayedOpening) {
        takeScreenMarks(replayedOpening->screenMarks);
    } else {
        tutorial.loadFirstShowHelp();
        cardOpening = isNewTurretCardDue();
    }
    attemptOpening = {replayedOpening && replayedOpening->restart, screenMarks()};
    if (attemptOpening.restart && !cardOpening)
        addCountdown();
    else
        startBattleIntro();
    korvanel::TivBridge::hideBanner();
    return true;
}

bool LayerGamePlay::createMap()
{
    const GameGlobal& global = GameGlobal::sharedGlobal();
    char name[64];
    std::snprintf(name, sizeof name, "subject/subject%d/tmx/map%d.tmx", global.getCurrentTheme(),
                  global.getCurrentLevel());
    map = TivTMXTiledMap::create(GameGlobal::crossPlatformString(name));
    if (!map) return false;
    map->initGameLayer(this);
    // The top bar is 72 high along the visible top.
    map->setFocusMarkerCeiling(visibleOrigin.y + visibleSize.height - 72);
    addChild(map, kMapZ);
    return true;
}

void LayerGamePlay::setBaseCoins()
{
    if (!map) return;
    const GameGlobal& global = GameGlobal::sharedGlobal();
    TivTMXTiledMap::_currentCoinNum = 0;
    map->addCoinNums(startingCoins(global.getCurrentTheme(), global.getCurrentLevel()), "start");
}

void LayerGamePlay::gamestartPause()
{
    isHeld = true;
    if (map) map->pauseMap();
    if (map) showCoinNums(map->getCoins());
}

void LayerGamePlay::holdMap()
{
    isHeld = true;
    if (map) map->pauseMap();
}

void LayerGamePlay::releaseMap()
{
    isHeld = false;
    if (map) map->resumeMap();
}

void LayerGamePlay::addCountdown()
{
    if (countdownLayer) countdownLayer->removeFromParent();
    countdownLayer = LayerCountdown::create(this);
    countdownLayer->setPosition(0, 0);
    addChild(countdownLayer, kCountdownZ);
}

void LayerGamePlay::onEnter()
{
    TivBaseLayer::onEnter();
    s_running = this;
    Director* director = Director::getInstance();
    director->getTouchDispatcher().addTargetedHandler(this, 0, false);
    director->getKeypadDispatcher().addHandler(this);
    platform::NotificationCenter& notifications = platform::NotificationCenter::getInstance();
    notifications.addObserver(this, BattleJournal::kBattleResumedNotification,
                              [this](platform::Ref*) { onBattleResumed(); });
    notifications.addObserver(this, platform::kDidEnterBackgroundNotification,
                              [this](platform::Ref*) { onGoneToBackground(); });
    korvanel::TivBridge::hideBanner();
    if (!journalStarted) startJournal();
}

void LayerGamePlay::onExit()
{
    Director* director = Director::getInstance();
    director->getTouchDispatcher().removeHandler(this);
    director->getKeypadDispatcher().removeHandler(this);
    platform::NotificationCenter& notifications = platform::NotificationCenter::getInstance();
    notifications.removeObserver(this, BattleJournal::kBattleResumedNotification);
    notifications.removeObserver(this, platform::kDidEnterBackgroundNotification);
    if (s_running == this) s_running = nullptr;
    // Off the stage without an end: what is on file so far can still be resumed.
    BattleJournal::battleLeft();
    leaveBattle();
    TivBaseLayer::onExit();
}

void LayerGamePlay::leaveBattle()
{
    stopPropTimers();
    cancelPropDrag();
    // The turrets' beam loops belong to the battle; none goes on playing over the menus.
    korvanel::TivAudioManager::sharedTivAudioManager()->stopAllSounds();
}

// The map's calls.

void LayerGamePlay::updateCurWave(int wave)
{
    if (topMenu) topMenu->setLabelCurWave(wave);
}

void LayerGamePlay::lastWarePrompt()
{
    trace("last-wave");
    if (finalWaveBanner) finalWaveBanner->removeFromParent();
    finalWaveBanner = Sprite::create("finalwave.png");
    if (!finalWaveBanner) return;
    // Waiting just above the top edge, it drops into sight below the bar and goes back up.
    const Vec2 hidden(visibleCenter.x, visibleOrigin.y + kFinalWaveHiddenY);
    finalWaveBanner->setPosition(hidden);
    addChild(finalWaveBanner, kFinalWaveZ);
    finalWaveBanner->runAction(Sequence::create(
        MoveTo::create(0.3f, {visibleCenter.x, visibleOrigin.y + kFinalWaveShownY}), DelayTime::create(0.8f),
        MoveTo::create(0.8f, hidden), CallFunc::create([this] { finalWaveBanner = nullptr; }), RemoveSelf::create()));
}

void LayerGamePlay::showCoinNums(int coins)
{
    if (topMenu) topMenu->setLabelTotalCoins(coins);
}

void LayerGamePlay::showTotalWaves()
{
    if (topMenu && map) topMenu->setLabelTotalWaves(map->getTotalWaves());
}

void LayerGamePlay::showDialog(Node* dialog)
{
    cancelPropDrag();
    mode = MODE_OUTCOME;
    dialog->setPosition(0, visibleOrigin.y + 470);
    addChild(dialog, kDialogZ);
    dialog->runAction(
        Sequence::create(DelayTime::create(0.5f), EaseBackOut::create(MoveTo::create(kSlide, {0, visibleOrigin.y}))));
    maybeShowOfferWall();
    addOverlayHolder({0, 0}, true);
}

void LayerGamePlay::showForPass(int totalWaves, const BattleResult& result)
{
    korvanel::TivBridge::showBanner();
    korvanel::TivAudioManager::sharedTivAudioManager()->playSound("music/other/win.mp3");
    // The map has recorded the result (saved, its gold paid) before it tells the screen: the
    // journal ends only now, so that no moment is left in which the battle is gone and its gold
    // not yet paid.
    winDialog = LayerGameWin::create(this, GameGlobal::sharedGlobal().getCurrentLevel(), totalWaves,
                                     map ? map->getCurrentWave() : 1, result);
    BattleJournal::battleEnded();
    showDialog(winDialog);
}

void LayerGamePlay::showForFail(int wave)
{
    korvanel::TivBridge::showBanner();
    korvanel::TivAudioManager::sharedTivAudioManager()->playSound("music/other/lose.mp3");
    const GameGlobal& global = GameGlobal::sharedGlobal();
    BattleJournal::battleEnded();
    failDialog = LayerGameFailed::create(this, global.getCurrentLevel(), map ? map->getTotalWaves() : 1, wave);
    const FailFacts facts{wave, map ? static_cast<int>(map->getTurretArray().size()) : 0,
                          map ? map->getCoins() : 0};
    // Which of the fitting tips shows is for show only: seeded from the level and wave, not the battle's generator.
    failDialog->showTip(failTip(facts, static_cast<std::uint32_t>(global.getCurrentLevel() * 31 + wave)));
    showDialog(failDialog);
}

// Starting, pausing and speed.

void LayerGamePlay::gameStart()
{
    releaseMap();
    if (countdownLayer) {
        // The countdown calls this from its own last action: it goes once that action is done,
        // and takes no tap from now on.
        countdownLayer->setVisible(false);
        countdownLayer->runAction(RemoveSelf::create());
        countdownLayer = nullptr;
    }
    mode = MODE_PLAYING;
    // The collection panel stays closed at the start: slid in, it would cover the road's entrance
    // as the first enemies come; its tab opens it, and a won item slides it in.
    trace("start");
}

void LayerGamePlay::addOverlayHolder(Vec2 at, bool withPromotion)
{
    if (overlayHolder) return;
    overlayHolder = Layer::create();
    overlayHolder->setPosition(at);
    addChild(overlayHolder, kOverlayZ);
    // The host's list of other games hangs here under a dialog; the desktop shows none.
    if (withPromotion) korvanel::TivBridge::showCrossPromotion();
}

void LayerGamePlay::removeOverlayHolder()
{
    if (!overlayHolder) return;
    overlayHolder->removeFromParent();
    overlayHolder = nullptr;
}

bool LayerGamePlay::onPause()
{
    // Before play, behind an overlay or a dialog, the bar's pause means nothing.
    if (mode == MODE_NOT_STARTED || mode == MODE_OVERLAY || mode == MODE_OUTCOME) return false;
    if (!isHeld) {
        addOverlayHolder(visibleCenter, false);
        pauseOrigin = 3;
        isPausedByButton = true;
        holdMap();
        trace("paused");
    } else {
        if (mode == MODE_PAUSE_DIALOG || mode == MODE_PAUSE_CLOSING) return false;
        removeOverlayHolder();
        isPausedByButton = false;
        releaseMap();
        trace("resumed");
    }
    return true;
}

bool LayerGamePlay::onSpeed(bool toNormal)
{
    if (mode == MODE_OVERLAY || mode == MODE_OUTCOME) return false;
    GameGlobal::sharedGlobal().setSpeedable(!toNormal);
    if (map) {
        if (toNormal)
            map->changeToSpeed1x();
        else
            map->changeToSpeed2x();
    }
    Trace::write(TraceEvent("battle-speed").add("double", !toNormal));
    return true;
}

void LayerGamePlay::onMenu()
{
    if (mode != MODE_PLAYING) return;
    menus::playSelectSound();
    createGamePaused();
    if (!isPausedByButton) holdMap();
    pauseOrigin = 2;
}

void LayerGamePlay::createGamePaused(bool byThePlayer)
{
    cancelPropDrag();
    korvanel::TivBridge::showBanner();
    mode = MODE_PAUSE_DIALOG;
    pauseDialog = LayerGamePaused::create(this, 1);
    pauseDialog->setPosition(0, visibleOrigin.y + 500);
    addChild(pauseDialog, kDialogZ);
    pauseDialog->runAction(EaseBackOut::create(MoveTo::create(kSlide, {0, 0})));
    if (byThePlayer) maybeShowOfferWall();
    removeOverlayHolder();
    addOverlayHolder({0, 0}, true);
    trace("pause-dialog");
}

void LayerGamePlay::closePauseDialog(bool resume)
{
    if (!pauseDialog) return;
    removeOverlayHolder();
    if (isPausedByButton) addOverlayHolder(visibleCenter, false);
    // Over the countdown, the card or a tutorial step the map stays held: they go on from where
    // they stood once the dialog is gone.
    const int returnMode = pausedOverMode >= 0 ? pausedOverMode : MODE_PLAYING;
    const bool overIntro = pausedOverMode >= 0;
    pausedOverMode = -1;
    if (resume && !isPausedByButton && !overIntro) releaseMap();
    mode = MODE_PAUSE_CLOSING;
    LayerGamePaused* leaving = pauseDialog;
    pauseDialog = nullptr;
    leaving->runAction(Sequence::create(
        EaseBackOut::create(MoveTo::create(kSlide, {visibleOrigin.x, visibleOrigin.y + 730})),
        CallFunc::create([this, returnMode, overIntro] {
            if (mode == MODE_PAUSE_CLOSING) mode = returnMode;
            if (overIntro) setIntroPaused(false);
            korvanel::TivBridge::hideBanner();
        }),
        RemoveSelf::create()));
}

void LayerGamePlay::pauseOverIntro()
{
    pausedOverMode = mode;
    setIntroPaused(true);
    createGamePaused();
    pauseOrigin = 2;
}

void LayerGamePlay::onResume()
{
    if (mode != MODE_PAUSE_DIALOG) return;
    closePauseDialog(true);
    pauseOrigin = 3;
    trace("resumed");
}

bool LayerGamePlay::openPanel(PanelLayer* panel)
{
    if (openedPanel()) return false;
    addChild(panel, kPanelZ, kPanelTag);
    return true;
}

PanelLayer* LayerGamePlay::openedPanel() const
{
    auto* panel = dynamic_cast<PanelLayer*>(getChildByTag(kPanelTag));
    return panel && !panel->isClosing() ? panel : nullptr;
}

void LayerGamePlay::keyBackClicked()
{
    if (PanelLayer* panel = openedPanel()) {
        panel->backKey();
        return;
    }
    // One level back, as on a phone: an armed prop first, then the shop, the outcome (as its Menu
    // button), the help; the countdown, the new-turret card and the tutorial's steps open the
    // pause dialog over themselves, except the build step, which holds everything.
    if (armedProp) {
        disarmProp();
        return;
    }
    if (isShopOpen) {
        if (shop) shop->backKey();
        return;
    }
    if (mode == MODE_OUTCOME) {
        // The key does what the dialog's Menu button does, once: the fade to map select is on.
        if (leavingForMenu) return;
        leavingForMenu = winDialog || failDialog;
        if (winDialog)
            winDialog->onSelectMenu(nullptr);
        else if (failDialog)
            failDialog->onSelectMenu(nullptr);
        return;
    }
    if (mode == MODE_PAUSE_CLOSING) return;
    if (mode == MODE_OVERLAY) {
        // The help over the battle closes by the back key as by its own button.
        if (getChildByTag(kHelpTag))
            removeHelpLayer();
        else if (!tutorial.isBuildHintShown())
            pauseOverIntro();
        return;
    }
    if (mode == MODE_NOT_STARTED) {
        pauseOverIntro();
        return;
    }
    if (mode == MODE_PAUSE_DIALOG && pausedOverMode >= 0) {
        closePauseDialog(false);
        return;
    }
    if (!isPausedByButton) {
        if (mode == MODE_PLAYING && !isHeld) {
            createGamePaused();
            holdMap();
            pauseOrigin = 2;
        } else if (mode == MODE_PAUSE_DIALOG) {
            closePauseDialog(true);
        }
        return;
    }
    if (mode == MODE_PLAYING && pauseOrigin == 3) {
        createGamePaused();
        pauseOrigin = 2;
    } else if (mode == MODE_PAUSE_DIALOG && pauseOrigin == 2) {
        closePauseDialog(false);
        pauseOrigin = 3;
    }
}

void LayerGamePlay::keyMenuClicked() { korvanel::TivBridge::showOfferWall(); }

// The help over the battle.

void LayerGamePlay::createHelpLayer()
{
    if (mode != MODE_PLAYING || getChildByTag(kHelpTag)) return;
    cancelPropDrag();
    holdMap();
    mode = MODE_OVERLAY;
    LayerHelp* help = LayerHelp::create(LayerHelp::kModeBattle);
    help->setRemoveHelpLayer([this] { removeHelpLayer(); });
    help->setPosition(0, 0);
    addChild(help, 550, kHelpTag);
    trace("help");
}

void LayerGamePlay::removeHelpLayer()
{
    Node* help = getChildByTag(kHelpTag);
    // Asked once by the back key and once by the help's own handler of it: the first one closes.
    if (!help || mode != MODE_OVERLAY) return;
    // The help asks for this from its own button: it goes at the end of the frame.
    help->setVisible(false);
    help->runAction(RemoveSelf::create());
    mode = MODE_PLAYING;
    // A game paused by the button before the help stays paused.
    if (!isPausedByButton) releaseMap();
    trace("help-closed");
}

// Taps.

void LayerGamePlay::tapMap(Vec2 p)
{
    if (!map) return;
    const Size design = Director::getInstance()->getDesignSize();
    if (p.x < 0 || p.y < 0 || p.x >= design.width || p.y >= design.height) return;
    map->handleTouch(p);
}

bool LayerGamePlay::onTouchBegan(Touch& touch)
{
    if (mode == MODE_NOT_STARTED) return false;
    lastTouch = touch.getLocation();
    beginPropDrag(lastTouch);
    return true;
}

void LayerGamePlay::onTouchMoved(Touch& touch)
{
    if (mode == MODE_NOT_STARTED || mode == MODE_OVERLAY) return;
    lastTouch = touch.getLocation();
    if (dragSprite) dragSprite->setPosition(lastTouch);
}

void LayerGamePlay::onTouchEnded(Touch& touch)
{
    if (tutorial.isBuildHintShown() && !tutorial.passBuildStepTouch(touch.getLocation())) return;
    if (mode == MODE_NOT_STARTED) return;
    const Vec2 p = touch.getLocation();
    if (isDragging()) {
        endPropDrag(p);
        return;
    }
    // Behind the help or a dialog the map hears nothing; a tutorial hint lets through the taps it
    // asks for.
    if (mode != MODE_PLAYING && !tutorial.isTapOpen()) return;
    if (mode == MODE_PLAYING) {
        if (placeArmedProp(p)) return;
        if (const int kind = bottomShifted ? 0 : dragKindAt(p); kind && refuseUnreadyProp(kind, p)) return;
    }
    refuseMapTap(p);
    tapMap(p);
}

void LayerGamePlay::onTouchCancelled(Touch&) {}

// Restart and next level.

void LayerGamePlay::restart()
{
    stopPropTimers();
    cancelPropDrag();
    korvanel::TivAudioManager::sharedTivAudioManager()->stopAllSounds();
    if (map) {
        map->removeFromParent();
        map = nullptr;
    }
    // The battle played so far is left; the new one keeps a journal of its own.
    if (BattleJournal::isRecording()) BattleJournal::battleEnded();
    // Every attempt starts at normal speed: the turrets standing from the start take their reload
    // as the map is built.
    if (topMenu->isDoubleSpeed()) Trace::write(TraceEvent("battle-speed").add("double", false));
    GameGlobal::sharedGlobal().setSpeedable(false);
    topMenu->showNormalSpeed();
    randomStateBeforeBuild = platform::randomState();
    if (!createMap()) {
        // The level's files went bad under the running game: back to map select rather than
        // an empty field.
        menus::replaceSceneWithFade(menus::createMapSelectScene());
        return;
    }
    updateCurWave(1);
    showTotalWaves();
    setBaseCoins();
    korvanel::TivBridge::hideBanner();
    attemptOpening = {true, screenMarks()};
    // The journal's head holds the attempt as it opens: its coins and its opening are set.
    startJournal();
    mode = MODE_NOT_STARTED;
    gamestartPause();
    // After a win, the next map may bring in a turret the player has not met: its card first.
    if (cardOpening)
        createNewTurretHint(0.7f);
    else
        addCountdown();
    removeGiftBox();
    endCoolDownsAtNextTick();
    refreshProps();
    Trace::write(TraceEvent("battle-restart")
                     .add("theme", GameGlobal::sharedGlobal().getCurrentTheme())
                     .add("level", GameGlobal::sharedGlobal().getCurrentLevel())
                     .add("speed_button", topMenu->isDoubleSpeed() ? 2 : 1));
}

void LayerGamePlay::onReStart(int from)
{
    if (from == 1 && mode != MODE_PAUSE_DIALOG) return;
    if (from == 2 && !failDialog) return;
    menus::playSelectSound();
    removeOverlayHolder();
    cardOpening = false;  // the card was shown when this map began
    // A restart from a dialog opened over the card or a tutorial step ends them: the new attempt
    // begins with its countdown.
    if (pausedOverMode >= 0) endIntroForRestart();
    restart();
    isHeld = true;  // the new countdown holds the map until it ends
    isPausedByButton = false;
    topMenu->setSpeed();
    if (from == 1 && pauseDialog) {
        pauseDialog->removeFromParent();
        pauseDialog = nullptr;
    }
    if (from == 2 && failDialog) {
        failDialog->removeFromParent();
        failDialog = nullptr;
    }
}

void LayerGamePlay::onNextLevel()
{
    if (!winDialog) return;
    removeOverlayHolder();
    menus::playSelectSound();
    winDialog->removeFromParent();
    winDialog = nullptr;
    // The won battle moved GameGlobal on to the next map, perhaps of the next theme.
    GameGlobal& global = GameGlobal::sharedGlobal();
    if (!prepareBattle(global.getCurrentTheme(), global.getCurrentLevel())) {
        menus::replaceSceneWithFade(menus::createMapSelectScene());
        return;
    }
    cardOpening = isNewTurretCardDue();
    restart();
    if (bonusLayer) bonusLayer->reloadBonusNumber();
    isPausedByButton = false;
    topMenu->setSpeed();
}

// The in-battle shop.

void LayerGamePlay::createShopLayerItem()
{
    if (mode == MODE_OVERLAY || mode == MODE_OUTCOME || isShopOpen) return;
    cancelPropDrag();
    isShopOpen = true;
    mode = MODE_NOT_STARTED;
    gamestartPause();
    shop = ShopOverlay::create(2, [this] {
        shop = nullptr;
        isShopOpen = false;
        mode = MODE_PLAYING;
        refreshProps();
        if (!isPausedByButton) releaseMap();
    });
    addChild(shop, kShopZ);
}
