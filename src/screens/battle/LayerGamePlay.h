// The battle screen: it hosts the battle map and draws around it the top bar, the prop buttons
// and the countdown, and on demand the pause, win and fail dialogs and the in-battle shop. It
// routes touches to the map, owns pause, speed and restart, and hears the map's outcome.
#pragma once

#include "battle/BattleScreenHooks.h"
#include "battle/journal/BattleJournalFile.h"
#include "framework/TivBaseLayer.h"
#include "platform/base/Geometry.h"
#include "platform/input/KeypadDispatcher.h"
#include "platform/input/TouchDispatcher.h"
#include "screens/battle/BattleDialogHost.h"
#include "screens/battle/BattleTutorial.h"
#include "screens/battle/TutorialHost.h"

#include <array>
#include <vector>
#include <cstdint>

namespace platform {
class Layer;
class Menu;
class MenuItemSprite;
class Node;
class Scene;
class Sprite;
}  // namespace platform

class LayerCountdown;
class LayerGameFailed;
class LayerGamePaused;
class LayerGameWin;
class LayerTopMenu;
class ProgressView;
class ShopOverlay;
class TivNumber2;
class TivTMXTiledMap;

class LayerBonus;
class PanelLayer;

class LayerGamePlay : public korvanel::TivBaseLayer,
                      public BattleScreenHooks,
                      public BattleDialogHost,
                      private TutorialHost,
                      public platform::TouchHandler,
                      public platform::KeypadHandler {
public:
    // Screen states.
    enum Mode {
        MODE_NOT_STARTED = 0,
        MODE_PLAYING = 1,
        MODE_OUTCOME = 2,
        MODE_PAUSE_DIALOG = 4,
        MODE_PAUSE_CLOSING = 5,
        MODE_OVERLAY = 6
    };
    // The five props by their kind number.
    enum PropKind { PROP_HEAL = 1, PROP_FREEZE = 2, PROP_TORNADO = 3, PROP_BOMB = 4, PROP_ATTACK_SPEED = 5 };
    static constexpr int kCoolDownFull = 100;
    static constexpr int kHelpTag = 3210;

    // Makes what a battle needs ready (atlases, animations, sounds, theme, level and enemy table)
    // and answers whether the level exists.
    static bool prepareBattle(int theme, int level);
    // A scene holding a battle on theme `theme`, map `level`; when the level cannot start (its
    // fault was logged) a scene that says so. A battle played again from its journal passes how
    // its attempt opened, so that it opens the same way.
    static platform::Scene* scene(int theme, int level, const BattleOpening* replayed = nullptr);
    // A battle on GameGlobal's current theme and level, or null when its map cannot be made.
    static LayerGamePlay* create(const BattleOpening* replayed = nullptr);
    // The battle screen on stage, if any (the desktop's keys reach it here).
    static LayerGamePlay* runningBattle();
    bool init() override;
    ~LayerGamePlay() override;

    // What the map tells the screen.
    void updateCurWave(int wave) override;
    void lastWarePrompt() override;
    void showForPass(int totalWaves, const BattleResult& result) override;
    void showForFail(int wave) override;
    void showCoinNums(int coins) override;
    // The overlays the map opens over its tiles and the collection panel it hands items to
    // (LayerGamePlay_Overlays.cpp).
    TurretSelectorView* createTurretSelector() override;
    TurretUpgradeView* createTurretUpgrade() override;
    WaveLookaheadView* createWaveLookahead() override;
    std::vector<platform::Rect> overlayKeepOutAreas() const override;
    std::vector<platform::Rect> lookaheadKeepOutAreas() const override;
    void moveRightLayerBonus(float seconds) override;
    void saveBonusNumber(int item) override;
    void showTotalWaves();

    // What the top bar and the dialogs ask (BattleDialogHost).
    bool onSpeed(bool toNormal) override;
    bool onPause() override;
    void onMenu() override;
    void createHelpLayer() override;
    void removeHelpLayer();
    void onResume() override;
    void onReStart(int from) override;
    void onNextLevel() override;
    void leaveBattle() override;
    bool openPanel(PanelLayer* panel) override;
    PanelLayer* openedPanel() const;
    void gameStart() override;

    // The in-battle shop.
    void createShopLayerItem();

    // Desktop keys: Space as the pause button, D as the speed button.
    void onPauseKey();
    void onSpeedKey();

    // The game pauses the battle behind its pause dialog on its own, when the battle is resumed
    // after it was interrupted and when the game goes to the background; false when it is not
    // playing (countdown, shop, help, outcome) or is behind the dialog already.
    bool pauseBehindDialog();

    // Props (LayerGamePlay_Props.cpp). The three pressed props; the tornado and the bomb are
    // dragged from their buttons (the touch handlers below).
    void improveAttackSpeed(platform::Node* sender);
    void addBlood(platform::Node* sender);
    void propFreezeEnemy(platform::Node* sender);
    void createPropCoolDownProgressView(int kind);
    // A destroyed obstacle dropped a gift box of prop `kind` at `p`: it comes down from above
    // and waits to be tapped (createPropByOpenBox), which gains one of that prop.
    void createPropBox(int kind, platform::Vec2 p) override;
    void createPropByOpenBox(platform::Node* sender);
    // The bar toggle: slides both bars off the screen, and back.
    void moveBottomMenu(platform::Node* sender);

    // What the map asks and tells the first-time tutorial of theme 1, map 1 (BattleTutorial),
    // passed on to it (LayerGamePlay_Intro.cpp).
    int getFirstShowHelp() const override { return tutorial.getFirstShowHelp(); }
    bool isBuildHintShown() const override { return tutorial.isBuildHintShown(); }
    bool isUpgradeStepDone() const override { return tutorial.isUpgradeStepDone(); }
    void focusFire(float delay) override { tutorial.focusFire(delay); }
    void focusFireForObstacle() override { tutorial.focusFireForObstacle(); }
    void createPropHelp() override { tutorial.createPropHelp(); }
    void removeFocusFireThings() override { tutorial.removeFocusFireThings(); }
    void removeSecondWavePauseGameThings() override { tutorial.removeSecondWavePauseGameThings(); }
    void aftercreateTurretDoThings(platform::Vec2) override { tutorial.aftercreateTurretDoThings(); }
    void isUpgradeTurret() override { tutorial.isUpgradeTurret(); }
    // The new-turret announcement (LayerGamePlay_NewTurret.cpp): its button closes it.
    void hitNewTurretBtn();

    static int getFreezeNumber();
    static int getBloodNumber();
    static int getAttackSpeedNumber();
    static int getTornadoNumber();
    static int getBombNumber();
    static void saveFreezeNumber(int n);
    static void saveBloodNumber(int n);
    static void saveAttackSpeedNumber(int n);
    static void saveToradoNumber(int n);
    static void saveBombNumber(int n);
    // Where the button of prop `kind` (1..5) stands across the bottom bar.
    static float propButtonX(int kind);
    static int propCount(int kind);
    static void savePropCount(int kind, int count);

    // Touches and keys.
    bool onTouchBegan(platform::Touch& touch) override;
    void onTouchMoved(platform::Touch& touch) override;
    void onTouchEnded(platform::Touch& touch) override;
    void onTouchCancelled(platform::Touch& touch) override;
    void keyBackClicked() override;
    void keyMenuClicked() override;
    void onEnter() override;
    void onExit() override;

    // State, for the bar, the dialogs and tests.
    int getMode() const { return mode; }
    bool getIsHeld() const { return isHeld; }
    bool getIsPausedByButton() const { return isPausedByButton; }
    int getPauseOrigin() const { return pauseOrigin; }
    bool getIsShopOpen() const { return isShopOpen; }
    TivTMXTiledMap* getMap() const { return map; }
    LayerTopMenu* getTopMenu() const { return topMenu; }
    LayerCountdown* getCountdownLayer() const { return countdownLayer; }
    LayerGamePaused* getPauseDialog() const { return pauseDialog; }
    LayerGameWin* getWinDialog() const { return winDialog; }
    LayerGameFailed* getFailDialog() const { return failDialog; }
    ShopOverlay* getShop() const { return shop; }
    int getCoolDown(int kind) const { return coolDown[kind]; }
    int getFreezeTime() const { return freezeTime; }
    bool isDragging() const { return isDraggingTornado || isDraggingBomb; }
    int getArmedProp() const { return armedProp; }
    TivNumber2* getPropCountNumber(int kind) const { return propCounts[kind]; }
    platform::MenuItemSprite* getBuyButton(int kind) const { return buyButtons[kind]; }
    ProgressView* getCoolDownView(int kind) const { return coolDownViews[kind]; }
    platform::Menu* getGiftBox() const { return giftBox; }
    bool isBottomMenuShifted() const { return bottomShifted; }
    platform::MenuItemSprite* getBarsToggle() const { return bottomToggle; }
    platform::Layer* getBottomMenu() const { return bottomMenu; }
    // The tutorial's and the announcement's nodes, null while not shown.
    platform::Sprite* getTutorialShadow() const { return tutorial.getShadow(); }
    platform::Sprite* getTutorialTarget() const { return tutorial.getTarget(); }
    platform::Sprite* getTutorialFinger() const { return tutorial.getFinger(); }
    platform::Sprite* getTutorialText() const { return tutorial.getText(); }
    platform::Menu* getTopBarBlocker() const { return tutorial.getTopBarBlocker(); }
    bool getIsTapAreaExpected() const { return tutorial.getIsTapAreaExpected(); }
    bool getIsFocusHintShown() const { return tutorial.getIsFocusHintShown(); }
    bool getIsObstacleHintShown() const { return tutorial.getIsObstacleHintShown(); }
    bool getIsPropHintDue() const { return tutorial.getIsPropHintDue(); }
    platform::Sprite* getHintPicture() const { return hintPicture; }
    platform::Menu* getHintButton() const { return hintButton; }
    // The final wave's banner while it slides in and out, null otherwise.
    platform::Sprite* getFinalWaveBanner() const { return finalWaveBanner; }
    platform::Node* getHintLines() const { return hintLines; }

private:
    bool createMap();
    void createBonusLayer();
    void startJournal();
    void onBattleResumed();
    void onGoneToBackground();
    void setBaseCoins();
    void gamestartPause();
    void restart();
    // `byThePlayer` false: the game opens it on its own, without the offer wall (whose draw would
    // change the battle's random course).
    void createGamePaused(bool byThePlayer = true);
    void closePauseDialog(bool resumeMap);
    // The back key over the countdown, the new-turret card or a tutorial step: the pause dialog
    // opens over them, and they stand still until it closes (LayerGamePlay_Intro.cpp).
    void pauseOverIntro();
    void setIntroPaused(bool paused);
    void endIntroForRestart();
    void addOverlayHolder(platform::Vec2 at, bool withPromotion);
    void removeOverlayHolder();
    void showDialog(platform::Node* dialog);
    void addCountdown();
    void holdMap();
    void releaseMap();
    // A tap at the map's position: only inside the map itself (not in a letterbox bar).
    void tapMap(platform::Vec2 p);

    // Props (LayerGamePlay_Props.cpp).
    void createPropButtons();
    bool isPropReady(int kind) const;
    void usedProp(int kind);
    void showPropCount(int kind);
    void updateBuyButton(int kind);
    void refreshProps();
    void coolDownTick(int kind);
    void endCoolDownsAtNextTick();
    void createFreezeBg();
    bool beginPropDrag(platform::Vec2 p);
    void endPropDrag(platform::Vec2 p);
    void cancelPropDrag();
    void stopPropTimers();
    void removeGiftBox();
    void removePropStatus(platform::Node* cloud);
    void saveData(platform::Node* giftSprite, int kind);
    static int dragKindAt(platform::Vec2 p);
    // A tornado or bomb tapped on its button is armed: it glows, a hint asks for the road, and
    // the next tap on the map places it where a drag would have dropped it.
    void armProp(int kind);
    void disarmProp();
    bool placeArmedProp(platform::Vec2 p);
    void dropProp(int kind, platform::Vec2 p);
    // A prop pressed while it cools down says so; true when it was refused.
    bool refuseUnreadyProp(int kind, platform::Vec2 at);
    // A tap on a greyed turret icon or on an upgrade the coins do not cover says why (the map
    // then does nothing with it, as before).
    void refuseMapTap(platform::Vec2 p);

    // How the battle begins at creation: the announcement, the tutorial or the countdown.
    void startBattleIntro();
    // What this screen has learnt that a later attempt keeps (the tutorial's steps, the bars'
    // place), as the journal stores it, and taking it back when a battle is played again.
    int screenMarks() const;
    void takeScreenMarks(int marks);
    void placeBarsShifted();
    void showBarsToggleArrow();
    // What the tutorial asks of the screen (TutorialHost, LayerGamePlay_Intro.cpp).
    platform::Node* tutorialStage() override { return this; }
    TivTMXTiledMap* tutorialMap() const override { return map; }
    bool isPlayingFreely() const override { return mode == MODE_PLAYING && !isHeld; }
    bool isTutorialOverlayShown() const override { return mode == MODE_OVERLAY; }
    bool isPausedOverTutorial() const override { return pausedOverMode >= 0 || mode == MODE_PAUSE_CLOSING; }
    void enterTutorialOverlay(bool holdBattle) override;
    void leaveTutorialOverlay() override;
    void countDownAfterTutorial() override;
    float propButtonCentreX(int kind) const override { return propButtonX(kind); }
    float visibleBottom() const override { return visibleOrigin.y; }
    // The announcement (LayerGamePlay_NewTurret.cpp).
    // Remembers the level's new-turret index; whether there is one.
    bool checkIfNeedToShowNewTurretHelp();
    // The map brings in a turret whose card the player has not seen yet.
    bool isNewTurretCardDue();
    void createNewTurretHint(float delay);
    void createNewTurretHintBg();
    void removeNewTurretCard();

    TivTMXTiledMap* map = nullptr;  // children
    LayerTopMenu* topMenu = nullptr;
    LayerBonus* bonusLayer = nullptr;  // a child
    // The generator's state when this battle's map was about to be built: its journal starts
    // there, so that an interrupted battle can be built again exactly.
    std::uint64_t randomStateBeforeBuild = 0;
    bool journalStarted = false;
    const BattleOpening* replayedOpening = nullptr;  // while init runs
    BattleOpening attemptOpening;                    // how the attempt on stage began
    LayerCountdown* countdownLayer = nullptr;
    platform::Sprite* finalWaveBanner = nullptr;  // a child while it shows
    LayerGamePaused* pauseDialog = nullptr;
    LayerGameWin* winDialog = nullptr;
    LayerGameFailed* failDialog = nullptr;
    platform::Layer* overlayHolder = nullptr;
    ShopOverlay* shop = nullptr;
    int mode = MODE_NOT_STARTED;
    bool isHeld = false;
    bool isPausedByButton = false;
    int pauseOrigin = 1;
    int pausedOverMode = -1;
    bool leavingForMenu = false;  // the back key on an outcome dialog has left for map select  // the mode under a pause dialog opened over an intro, else -1
    bool isShopOpen = false;

    // Props, indexed by kind (0 unused).
    std::array<int, 6> coolDown{0, kCoolDownFull, kCoolDownFull, kCoolDownFull, kCoolDownFull, kCoolDownFull};
    std::array<ProgressView*, 6> coolDownViews{};
    std::array<TivNumber2*, 6> propCounts{};
    std::array<platform::MenuItemSprite*, 6> buyButtons{};
    std::array<platform::Node*, 6> propButtons{};
    int freezeTime = 0;
    bool isDraggingTornado = false;
    bool isDraggingBomb = false;
    platform::Sprite* dragSprite = nullptr;
    int armedProp = 0;                          // PROP_TORNADO or PROP_BOMB while armed
    platform::Node* armHint = nullptr;          // in the bottom bar while armed
    platform::Vec2 lastTouch;
    bool attackSpeedBoosted = false;
    int boxKind = 0;
    platform::Vec2 boxPosition;
    platform::Menu* giftBox = nullptr;      // a child while a box waits
    platform::Layer* bottomMenu = nullptr;  // the prop buttons, counts, buy and shop buttons
    platform::MenuItemSprite* bottomToggle = nullptr;
    bool bottomShifted = false;

    // The tutorial; it lasts as long as the screen, through restarts.
    BattleTutorial tutorial{*this, {PROP_ATTACK_SPEED, PROP_HEAL, PROP_FREEZE, PROP_TORNADO, PROP_BOMB}};
    // The announcement, children while shown.
    int newTurretIndex = 0;
    platform::Sprite* hintBackdrop = nullptr;
    platform::Sprite* hintPicture = nullptr;
    platform::Sprite* hintRaysA = nullptr;
    platform::Sprite* hintRaysB = nullptr;
    platform::Sprite* hintGlow = nullptr;
    platform::Menu* hintButton = nullptr;
    platform::Node* hintLines = nullptr;  // the turret's line and "Tap to continue"
    // This attempt opens with the new-turret card (kept in the journal's marks, so that a battle
    // played again opens as it did).
    bool cardOpening = false;
};
