// The first-time tutorial of theme 1, map 1: build a turret and upgrade it, then focus fire on an
// enemy and on an obstacle, then the five props; each hint holds the battle until it is done.
#include "screens/battle/LayerGamePlay.h"

#include "battle/TivTMXTiledMap.h"
#include "data/GameGlobal.h"
#include "platform/actions/Actions.h"
#include "platform/sprites/Sprite.h"
#include "platform/store/UserDefault.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemSprite.h"
#include "screens/battle/DialogKit.h"
#include "screens/battle/LayerCountdown.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/PlayerTexts.h"
#include "screens/menus/RefusalNote.h"

using namespace platform;

namespace {

// Runs the tutorial as a chain of hints, each with a method that puts it up and one that takes it
// down. A hint switches the battle to MODE_OVERLAY and sets flags that say what is on screen, and
// its closing method checks its own flag first, so a call at another time does nothing. The build
// step ends in the countdown; the later hints start only from MODE_PLAYING, hold the map and
// release it again. Finishing one step opens the next: the upgrade allows the focus hint, the
// obstacle hint makes the props hint due. The hints share one set of node pointers, which
// removeTutorialNodes clears between them.
constexpr const char* kFirstShowHelpKey = "firstshowhelp";

constexpr int kShadowZ = 110;
constexpr int kTargetZ = 20;
constexpr int kFingerZ = 21;
constexpr int kTextZ = 121;
constexpr int kPropLabelZ = 122;
constexpr int kBlockerZ = 200;
constexpr int kPropLabelTag = 250;
constexpr int kPropLabels = 5;
constexpr int kPropHowTag = kPropLabelTag + kPropLabels;
constexpr float kFingerStroke = 0.8f;
constexpr float kPropHintSeconds = 4.0f;

// The build step's spot; the first tap must land in it.
constexpr float kAreaLeft = 320, kAreaRight = 385, kAreaBottom = 130, kAreaTop = 190;
const Vec2 kBuildFingerFrom{416, 103};
const Vec2 kBuildFingerTo{383, 140};
// Its tip on the icon's right edge, clear of the price under the icon.
const Vec2 kSelectorIcon{398, 228};
const Vec2 kUpgradeButton{384, 220};
const Vec2 kBuildText{448, 289};
const Vec2 kUpgradeText{430, 289};

// getTurretLevel() of a map without turrets.
constexpr int kNoTurret = 4;

void traceStep(const char* step) { Trace::write(TraceEvent("tutorial").add("step", step)); }

}  // namespace

// A store without the key gives 0, which means the tutorial has not been seen.
int LayerGamePlay::readFirstShowHelp() { return UserDefault::getInstance().getIntegerForKey(kFirstShowHelpKey, 0); }

// The flush follows at once, so the mark doesn't wait for some later save.
void LayerGamePlay::saveFirstShowHelp(int n)
{
    UserDefault& store = UserDefault::getInstance();
    store.setIntegerForKey(kFirstShowHelpKey, n);
    store.flush();
}

bool LayerGamePlay::isTutorialMap() const
{
    const GameGlobal& global = GameGlobal::sharedGlobal();
    return global.getCurrentTheme() == 1 && global.getCurrentLevel() == 1;
}

bool LayerGamePlay::isUpgradeStepDone() const
{
    // The map holds the start of theme 1, map 1 until the upgrade step is done. The focus step
    // clears that mark again, so a restart after it would wait for a step this screen no longer
    // offers: once passed, the step counts as done for every later attempt.
    return upgradeStepDone || upgradeStepPassed;
}

namespace {
enum ScreenMark {
    kTutorialSeen = 1 << 0,
    kUpgradeStepDone = 1 << 1,
    kUpgradeStepPassed = 1 << 2,
    kObstacleHintDone = 1 << 3,
    kPropHintDue = 1 << 4,
    kPropHintShown = 1 << 5,
    kBarsShifted = 1 << 6,
    kNewTurretCard = 1 << 7,
};
}  // namespace

int LayerGamePlay::screenMarks() const
{
    return (firstShowHelp != 0 ? kTutorialSeen : 0) | (upgradeStepDone ? kUpgradeStepDone : 0) |
           (upgradeStepPassed ? kUpgradeStepPassed : 0) | (isObstacleHintDone ? kObstacleHintDone : 0) |
           (isPropHintDue ? kPropHintDue : 0) | (propHintShown ? kPropHintShown : 0) |
           (bottomShifted ? kBarsShifted : 0) | (cardOpening ? kNewTurretCard : 0);
}

void LayerGamePlay::takeScreenMarks(int marks)
{
    // The stored "firstshowhelp" may have changed since (the tutorial ended in the battle played
    // again): the battle goes on from what the screen knew when its attempt began.
    firstShowHelp = (marks & kTutorialSeen) ? 1 : 0;
    upgradeStepDone = marks & kUpgradeStepDone;
    upgradeStepPassed = marks & kUpgradeStepPassed;
    isObstacleHintDone = marks & kObstacleHintDone;
    isPropHintDue = marks & kPropHintDue;
    propHintShown = marks & kPropHintShown;
    if ((marks & kBarsShifted) && !bottomShifted) placeBarsShifted();
    cardOpening = marks & kNewTurretCard;
    if (cardOpening) checkIfNeedToShowNewTurretHelp();  // the card's index
}

void LayerGamePlay::startBattleIntro()
{
    if (cardOpening)
        createNewTurretHint(0.7f);
    else if (isTutorialMap() && firstShowHelp == 0)
        createShadowsSprite();
    else
        addCountdown();
}

// The build step.

void LayerGamePlay::createShadowsSprite()
{
    // No countdown is started in this step; it waits until upgradeTurretRemoveHelpThings adds it.
    mode = MODE_OVERLAY;
    buildHintShown = true;
    isFirstBuildPending = true;
    // The first tap has to land in the build area; passBuildStepTouch reads this flag.
    isTapAreaExpected = true;
    setTutorialShadow("topmenu/shadowsbg1.png");
    tutorialTarget = menus::fileSprite("topmenu/shadowsSprite.png");
    tutorialTarget->setPosition(350, 160);
    addChild(tutorialTarget, kTargetZ);
    // One blink takes 1.5 seconds and repeats until the node is removed.
    tutorialTarget->runAction(RepeatForever::create(Sequence::create(FadeOut::create(1.0f), FadeIn::create(0.5f))));
    tutorialFinger = menus::fileSprite("topmenu/fingerSprite.png");
    addChild(tutorialFinger, kFingerZ);
    startFingerCycle(kBuildFingerFrom, kBuildFingerTo);
    setTutorialText("topmenu/howtoplay1.png", kBuildText);
    addTopBarBlocker();
    traceStep("build");
}

// Decides whether a tap may go on during the build step. While the area is expected, a tap outside
// it gives false and changes nothing: (350, 160) passes, (400, 160) is past the right edge of 385.
// The edges themselves count as inside. A tap that passes moves the finger on to the next place.
bool LayerGamePlay::passBuildStepTouch(Vec2 p)
{
    const bool inArea = p.x >= kAreaLeft && p.x <= kAreaRight && p.y >= kAreaBottom && p.y <= kAreaTop;
    if (isTapAreaExpected && !inArea) return false;
    moveFinger(isTapAreaExpected);
    return true;
}

// Moves the hint between the two halves of the step. With `expected` true the spot was tapped, so
// the finger goes to the selector icon or, with a level 1 turret, to the upgrade button. With
// false it goes back to the spot and the area is expected again. The turret level picks the
// pictures in both cases.
void LayerGamePlay::moveFinger(bool expected)
{
    if (!tutorialFinger) return;
    // The endless stroke has to stop first, or it would pull the finger away from the position set
    // next.
    tutorialFinger->stopAllActions();
    tutorialFinger->setPosition(kBuildFingerTo);
    // Without a map the step behaves as if no turret stood there.
    const int level = map ? map->getTurretLevel() : kNoTurret;
    if (expected) {
        if (level == kNoTurret) {
            tutorialFinger->setPosition(kSelectorIcon);
            setTutorialShadow("topmenu/shadowsbg2.png");
            setTutorialText("topmenu/howtoplay2.png", {477, 335});
            isTapAreaExpected = false;
            traceStep("icon");
        } else if (level == TURRET_LV1) {
            tutorialFinger->setPosition(kUpgradeButton);
            setTutorialShadow("topmenu/shadowsbg2.png");
            setTutorialText("topmenu/howtoplay3.png", {477, 365});
            isTapAreaExpected = false;
            traceStep("upgrade-button");
        }
        // At a turret level other than these two, isTapAreaExpected stays true and the finger
        // rests at kBuildFingerTo.
        return;
    }
    isTapAreaExpected = true;
    if (level == kNoTurret) {
        startFingerCycle(kBuildFingerFrom, kBuildFingerTo);
        setTutorialShadow("topmenu/shadowsbg1.png");
        setTutorialText("topmenu/howtoplay1.png", kBuildText);
        traceStep("build");
    } else if (level == TURRET_LV1) {
        startFingerCycle(kBuildFingerFrom, kBuildFingerTo);
        setTutorialShadow("topmenu/shadowsbg1.png");
        setTutorialText("topmenu/howtoplay3.png", kUpgradeText);
        traceStep("turret");
    }
}

void LayerGamePlay::aftercreateTurretDoThings(Vec2)
{
    // Only the first turret after the build step began changes the text; later ones return here.
    if (!isFirstBuildPending) return;
    isFirstBuildPending = false;
    setTutorialText("topmenu/howtoplay3.png", kUpgradeText);
}

// Not a query despite its name: it reports an upgrade and so ends the build step.
void LayerGamePlay::isUpgradeTurret() { upgradeTurretRemoveHelpThings(); }

void LayerGamePlay::upgradeTurretRemoveHelpThings()
{
    // Upgrades later in the battle stop here, so they can't start a second countdown.
    if (!buildHintShown) return;
    buildHintShown = false;
    removeTutorialNodes();
    // Two flags because they live differently: focusFire uses up upgradeStepDone, while
    // upgradeStepPassed stays set for isUpgradeStepDone.
    upgradeStepDone = true;
    upgradeStepPassed = true;
    // The countdown runs as at any start: no tap is taken until it ends.
    mode = MODE_NOT_STARTED;
    addCountdown();
    traceStep("countdown");
}

// Focus fire on an enemy, then on an obstacle.

void LayerGamePlay::focusFire(float delay)
{
    // Only while the battle runs freely: the map asks again on its next frame.
    if (!upgradeStepDone || mode != MODE_PLAYING || isHeld) return;
    if (!isTutorialMap() || firstShowHelp != 0) return;
    // Clearing the flag makes this a single hint, as the check above fails on the following calls.
    upgradeStepDone = false;
    isFocusHintShown = true;
    holdMap();
    mode = MODE_OVERLAY;
    // The blocker goes up before the delay, so the top bar is covered while the hint is still to
    // come.
    addTopBarBlocker();
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this] { showFocusHint(); })));
    traceStep("focus");
}

void LayerGamePlay::showFocusHint()
{
    if (!isFocusHintShown) return;  // the enemy was tapped before the hint came up
    // The enemy stands at the road's bend of the first map (about (250, 288)) when the map asks.
    setTutorialText("topmenu/howtoplay5.png", {470, 380});
    setTutorialShadow("topmenu/shadowsbg3.png");
    tutorialFinger = menus::fileSprite("topmenu/fingerSprite.png");
    addChild(tutorialFinger, kFingerZ);
    // The cycle uses tutorialFinger without a null check, so the finger has to be created first.
    startFingerCycle({287, 226}, {262, 278});
}

void LayerGamePlay::removeFocusFireThings()
{
    // May run before the delayed showFocusHint. Clearing the flag then keeps that callback from
    // putting up a hint after the battle has gone on.
    if (!isFocusHintShown) return;
    isFocusHintShown = false;
    removeTutorialNodes();
    releaseMap();
    mode = MODE_PLAYING;
    traceStep("focus-done");
}

void LayerGamePlay::focusFireForObstacle()
{
    if (isObstacleHintDone || !isTutorialMap() || firstShowHelp != 0) return;
    if (mode != MODE_PLAYING || isHeld) return;
    if (!map || map->areObstaclesCleared()) {
        // Only a tap on an obstacle ends this step: with none left it would hold the battle for good.
        isObstacleHintDone = true;
        isPropHintDue = true;
        traceStep("obstacle-skipped");
        return;
    }
    isObstacleHintShown = true;
    isObstacleHintDone = true;
    holdMap();
    mode = MODE_OVERLAY;
    setTutorialText("topmenu/howtoplay6.png", {565, 370});
    setTutorialShadow("topmenu/shadowsbg4.png");
    tutorialFinger = menus::fileSprite("topmenu/fingerSprite.png");
    addChild(tutorialFinger, kFingerZ);
    startFingerCycle({511, 139}, {479, 194});
    addTopBarBlocker();
    traceStep("obstacle");
}

void LayerGamePlay::removeSecondWavePauseGameThings()
{
    if (!isObstacleHintShown) return;
    isObstacleHintShown = false;
    // Makes the props hint due; createPropHelp shows it once the battle runs freely.
    isPropHintDue = true;
    removeTutorialNodes();
    releaseMap();
    mode = MODE_PLAYING;
    traceStep("obstacle-done");
}

// The props.

void LayerGamePlay::createPropHelp()
{
    if (!isPropHintDue || mode != MODE_PLAYING || isHeld) return;
    isPropHintDue = false;
    propHintShown = true;
    holdMap();
    mode = MODE_OVERLAY;
    setTutorialShadow("topmenu/shadowsbg5.png");
    // The labels name, left to right, the attack speed, heal, freeze, tornado and bomb buttons,
    // each centred over its own button just above the bar.
    static const int kinds[kPropLabels] = {PROP_ATTACK_SPEED, PROP_HEAL, PROP_FREEZE, PROP_TORNADO, PROP_BOMB};
    for (int i = 0; i < kPropLabels; ++i) {
        Sprite* label = menus::fileSprite("topmenu/howtoplay" + std::to_string(7 + i) + ".png");
        label->setPosition(propButtonX(kinds[i]), visibleOrigin.y + 104);
        label->setScale(0.1f);
        label->runAction(ScaleTo::create(0.5f + 0.1f * static_cast<float>(i), 0.5f));
        addChild(label, kPropLabelZ, kPropLabelTag + i);
    }
    // How the tornado and the bomb are used: by a drag, or a tap on the button and one on the road.
    Node* how = feedback::noteBox(texts::playerText(texts::TextId::PROP_TUTORIAL_TAP));
    how->setPosition(448, visibleOrigin.y + 170);
    addChild(how, kPropLabelZ, kPropHowTag);
    addTopBarBlocker();
    runAction(Sequence::create(DelayTime::create(kPropHintSeconds), CallFunc::create([this] { removePropHelp(); })));
    traceStep("props");
}

void LayerGamePlay::removePropHelp()
{
    if (!propHintShown) return;
    // Its seconds do not run out behind a pause dialog opened over it.
    if (pausedOverMode >= 0 || mode == MODE_PAUSE_CLOSING) {
        runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { removePropHelp(); })));
        return;
    }
    propHintShown = false;
    removeTutorialNodes();
    firstShowHelp = 1;
    saveFirstShowHelp(1);
    releaseMap();
    mode = MODE_PLAYING;
    traceStep("done");
}

// The tutorial's nodes.

bool LayerGamePlay::isTutorialTapOpen() const
{
    // The props hint is left out, since a timer ends it and not a tap.
    return mode == MODE_OVERLAY && (buildHintShown || isFocusHintShown || isObstacleHintShown);
}

void LayerGamePlay::startFingerCycle(Vec2 from, Vec2 to)
{
    tutorialFinger->stopAllActions();
    tutorialFinger->setPosition(from);
    // There and back takes 1.6 seconds. Ending at `from` lets the repeat start without a jump.
    tutorialFinger->runAction(RepeatForever::create(
        Sequence::create(MoveTo::create(kFingerStroke, to), MoveTo::create(kFingerStroke, from))));
}

void LayerGamePlay::setTutorialShadow(const char* file)
{
    // The old picture goes first, so there is one shadow at a time even when a step changes it in
    // place.
    if (tutorialShadow) tutorialShadow->removeFromParent();
    tutorialShadow = menus::fileSprite(file);
    tutorialShadow->setPosition(448, 256);
    addChild(tutorialShadow, kShadowZ);
}

void LayerGamePlay::setTutorialText(const char* file, Vec2 at)
{
    if (tutorialText) tutorialText->removeFromParent();
    tutorialText = menus::fileSprite(file);
    tutorialText->setPosition(at);
    addChild(tutorialText, kTextZ);
}

void LayerGamePlay::addTopBarBlocker()
{
    // Steps may ask again while a blocker is up; a second one would leave the first without a
    // pointer to remove it by.
    if (topBarBlocker) return;
    Sprite* normal = menus::fileSprite("topmenu/topMenuBg.png");
    Sprite* pressed = menus::fileSprite("topmenu/topMenuBg.png");
    normal->setOpacity(0);
    pressed->setOpacity(0);
    // An unseen button over the top bar, with opacity 0 in both states and a callback that does
    // nothing.
    topBarBlocker = menus::menuWith(MenuItemSprite::create(normal, pressed, [](Node*) {}), {448, 480});
    topBarBlocker->setHandlerPriority(dialogs::kBlockerPriority);
    addChild(topBarBlocker, kBlockerZ);
}

void LayerGamePlay::removeTutorialNodes()
{
    auto drop = [](auto*& node) {
        if (node) node->removeFromParent();
        node = nullptr;
    };
    drop(tutorialShadow);
    drop(tutorialTarget);
    drop(tutorialFinger);
    drop(tutorialText);
    drop(topBarBlocker);
    for (int i = 0; i < kPropLabels; ++i) removeChildByTag(kPropLabelTag + i);
    removeChildByTag(kPropHowTag);
}

// The pause dialog over the countdown, the new-turret card or a tutorial step.

namespace {

void pauseTree(Node* node, bool paused)
{
    if (!node) return;
    if (paused)
        node->pause();
    else
        node->resume();
    for (Node* child : node->getChildren()) pauseTree(child, paused);
}

}  // namespace

void LayerGamePlay::setIntroPaused(bool paused)
{
    for (Node* node : {static_cast<Node*>(countdownLayer), static_cast<Node*>(tutorialShadow),
                       static_cast<Node*>(tutorialTarget), static_cast<Node*>(tutorialFinger),
                       static_cast<Node*>(tutorialText), static_cast<Node*>(hintPicture),
                       static_cast<Node*>(hintRaysA), static_cast<Node*>(hintRaysB), static_cast<Node*>(hintGlow)})
        pauseTree(node, paused);
    for (int i = 0; i < kPropLabels; ++i) pauseTree(getChildByTag(kPropLabelTag + i), paused);
    // The countdown darkens everything above the dialogs: it steps aside while the dialog shows.
    if (countdownLayer) countdownLayer->setVisible(!paused);
}

void LayerGamePlay::endIntroForRestart()
{
    pausedOverMode = -1;
    removeNewTurretCard();
    removeTutorialNodes();
    // A step cut short by the restart is not shown again; the new attempt starts with its countdown.
    isFocusHintShown = false;
    isObstacleHintShown = false;
    if (propHintShown) {
        propHintShown = false;
        firstShowHelp = 1;
        saveFirstShowHelp(1);
    }
}
