// The tutorial's steps, its pictures over the battle and what it keeps across attempts.
#include "screens/battle/BattleTutorial.h"

#include "battle/TivTMXTiledMap.h"
#include "data/GameGlobal.h"
#include "platform/actions/Actions.h"
#include "platform/sprites/Sprite.h"
#include "platform/store/UserDefault.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemSprite.h"
#include "screens/battle/DialogKit.h"
#include "screens/battle/TutorialHost.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/PlayerTexts.h"
#include "screens/menus/RefusalNote.h"

using namespace platform;

namespace {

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

// The tutorial's bits of the screen's marks in the battle journal (the screen's own follow).
enum TutorialMark {
    kTutorialSeen = 1 << 0,
    kUpgradeStepDone = 1 << 1,
    kUpgradeStepPassed = 1 << 2,
    kObstacleHintDone = 1 << 3,
    kPropHintDue = 1 << 4,
    kPropHintShown = 1 << 5,
};

void traceStep(const char* step) { Trace::write(TraceEvent("tutorial").add("step", step)); }

}  // namespace

BattleTutorial::BattleTutorial(TutorialHost& owner, PropKinds kinds) : host(owner), props(kinds) {}

int BattleTutorial::readFirstShowHelp() { return UserDefault::getInstance().getIntegerForKey(kFirstShowHelpKey, 0); }

void BattleTutorial::saveFirstShowHelp(int n)
{
    UserDefault& store = UserDefault::getInstance();
    store.setIntegerForKey(kFirstShowHelpKey, n);
    store.flush();
}

bool BattleTutorial::isTutorialMap() const
{
    const GameGlobal& global = GameGlobal::sharedGlobal();
    return global.getCurrentTheme() == 1 && global.getCurrentLevel() == 1;
}

bool BattleTutorial::opensBattle() const { return isRunning(); }

bool BattleTutorial::isUpgradeStepDone() const
{
    // The map holds the start of theme 1, map 1 until the upgrade step is done. The focus step
    // clears that mark again, so a restart after it would wait for a step this screen no longer
    // offers: once passed, the step counts as done for every later attempt.
    return upgradeStepDone || upgradeStepPassed;
}

int BattleTutorial::marks() const
{
    return (firstShowHelp != 0 ? kTutorialSeen : 0) | (upgradeStepDone ? kUpgradeStepDone : 0) |
           (upgradeStepPassed ? kUpgradeStepPassed : 0) | (isObstacleHintDone ? kObstacleHintDone : 0) |
           (isPropHintDue ? kPropHintDue : 0) | (propHintShown ? kPropHintShown : 0);
}

void BattleTutorial::takeMarks(int marks)
{
    // The stored "firstshowhelp" may have changed since (the tutorial ended in the battle played
    // again): the battle goes on from what the screen knew when its attempt began.
    firstShowHelp = (marks & kTutorialSeen) ? 1 : 0;
    upgradeStepDone = marks & kUpgradeStepDone;
    upgradeStepPassed = marks & kUpgradeStepPassed;
    isObstacleHintDone = marks & kObstacleHintDone;
    isPropHintDue = marks & kPropHintDue;
    propHintShown = marks & kPropHintShown;
}

// The build step.

void BattleTutorial::start()
{
    host.enterTutorialOverlay(false);  // the map is held already, as at every start
    buildHintShown = true;
    isFirstBuildPending = true;
    isTapAreaExpected = true;
    setShadow("topmenu/shadowsbg1.png");
    target = menus::fileSprite("topmenu/shadowsSprite.png");
    target->setPosition(350, 160);
    host.tutorialStage()->addChild(target, kTargetZ);
    target->runAction(RepeatForever::create(Sequence::create(FadeOut::create(1.0f), FadeIn::create(0.5f))));
    addFinger();
    startFingerCycle(kBuildFingerFrom, kBuildFingerTo);
    setText("topmenu/howtoplay1.png", kBuildText);
    addTopBarBlocker();
    traceStep("build");
}

bool BattleTutorial::passBuildStepTouch(Vec2 p)
{
    const bool inArea = p.x >= kAreaLeft && p.x <= kAreaRight && p.y >= kAreaBottom && p.y <= kAreaTop;
    if (isTapAreaExpected && !inArea) return false;
    moveFinger(isTapAreaExpected);
    return true;
}

void BattleTutorial::moveFinger(bool expected)
{
    if (!finger) return;
    finger->stopAllActions();
    finger->setPosition(kBuildFingerTo);
    TivTMXTiledMap* map = host.tutorialMap();
    const int level = map ? map->getTurretLevel() : kNoTurret;
    if (expected) {
        if (level == kNoTurret) {
            finger->setPosition(kSelectorIcon);
            setShadow("topmenu/shadowsbg2.png");
            setText("topmenu/howtoplay2.png", {477, 335});
            isTapAreaExpected = false;
            traceStep("icon");
        } else if (level == TURRET_LV1) {
            finger->setPosition(kUpgradeButton);
            setShadow("topmenu/shadowsbg2.png");
            setText("topmenu/howtoplay3.png", {477, 365});
            isTapAreaExpected = false;
            traceStep("upgrade-button");
        }
        return;
    }
    isTapAreaExpected = true;
    if (level == kNoTurret) {
        startFingerCycle(kBuildFingerFrom, kBuildFingerTo);
        setShadow("topmenu/shadowsbg1.png");
        setText("topmenu/howtoplay1.png", kBuildText);
        traceStep("build");
    } else if (level == TURRET_LV1) {
        startFingerCycle(kBuildFingerFrom, kBuildFingerTo);
        setShadow("topmenu/shadowsbg1.png");
        setText("topmenu/howtoplay3.png", kUpgradeText);
        traceStep("turret");
    }
}

void BattleTutorial::aftercreateTurretDoThings()
{
    if (!isFirstBuildPending) return;
    isFirstBuildPending = false;
    setText("topmenu/howtoplay3.png", kUpgradeText);
}

void BattleTutorial::isUpgradeTurret() { upgradeTurretRemoveHelpThings(); }

void BattleTutorial::upgradeTurretRemoveHelpThings()
{
    if (!buildHintShown) return;
    buildHintShown = false;
    removeNodes();
    upgradeStepDone = true;
    upgradeStepPassed = true;
    host.countDownAfterTutorial();
    traceStep("countdown");
}

// Focus fire on an enemy, then on an obstacle.

void BattleTutorial::focusFire(float delay)
{
    // Only while the battle runs freely: the map asks again on its next frame.
    if (!upgradeStepDone || !host.isPlayingFreely()) return;
    if (!isRunning()) return;
    upgradeStepDone = false;
    isFocusHintShown = true;
    host.enterTutorialOverlay(true);
    addTopBarBlocker();
    host.tutorialStage()->runAction(
        Sequence::create(DelayTime::create(delay), CallFunc::create([this] { showFocusHint(); })));
    traceStep("focus");
}

void BattleTutorial::showFocusHint()
{
    if (!isFocusHintShown) return;  // the enemy was tapped before the hint came up
    // The enemy stands at the road's bend of the first map (about (250, 288)) when the map asks.
    setText("topmenu/howtoplay5.png", {470, 380});
    setShadow("topmenu/shadowsbg3.png");
    addFinger();
    startFingerCycle({287, 226}, {262, 278});
}

void BattleTutorial::removeFocusFireThings()
{
    if (!isFocusHintShown) return;
    isFocusHintShown = false;
    removeNodes();
    host.leaveTutorialOverlay();
    traceStep("focus-done");
}

void BattleTutorial::focusFireForObstacle()
{
    if (isObstacleHintDone || !isRunning()) return;
    if (!host.isPlayingFreely()) return;
    TivTMXTiledMap* map = host.tutorialMap();
    if (!map || map->areObstaclesCleared()) {
        // Only a tap on an obstacle ends this step: with none left it would hold the battle for good.
        isObstacleHintDone = true;
        isPropHintDue = true;
        traceStep("obstacle-skipped");
        return;
    }
    isObstacleHintShown = true;
    isObstacleHintDone = true;
    host.enterTutorialOverlay(true);
    setText("topmenu/howtoplay6.png", {565, 370});
    setShadow("topmenu/shadowsbg4.png");
    addFinger();
    startFingerCycle({511, 139}, {479, 194});
    addTopBarBlocker();
    traceStep("obstacle");
}

void BattleTutorial::removeSecondWavePauseGameThings()
{
    if (!isObstacleHintShown) return;
    isObstacleHintShown = false;
    isPropHintDue = true;
    removeNodes();
    host.leaveTutorialOverlay();
    traceStep("obstacle-done");
}

// The props.

void BattleTutorial::createPropHelp()
{
    if (!isPropHintDue || !host.isPlayingFreely()) return;
    isPropHintDue = false;
    propHintShown = true;
    host.enterTutorialOverlay(true);
    setShadow("topmenu/shadowsbg5.png");
    Node* stage = host.tutorialStage();
    const float bottom = host.visibleBottom();
    // The labels name, left to right, the attack speed, heal, freeze, tornado and bomb buttons,
    // each centred over its own button just above the bar.
    const int kinds[kPropLabels] = {props.attackSpeed, props.heal, props.freeze, props.tornado, props.bomb};
    for (int i = 0; i < kPropLabels; ++i) {
        Sprite* label = menus::fileSprite("topmenu/howtoplay" + std::to_string(7 + i) + ".png");
        label->setPosition(host.propButtonCentreX(kinds[i]), bottom + 104);
        label->setScale(0.1f);
        label->runAction(ScaleTo::create(0.5f + 0.1f * static_cast<float>(i), 0.5f));
        stage->addChild(label, kPropLabelZ, kPropLabelTag + i);
    }
    // How the tornado and the bomb are used: by a drag, or a tap on the button and one on the road.
    Node* how = feedback::noteBox(texts::playerText(texts::TextId::PROP_TUTORIAL_TAP));
    how->setPosition(448, bottom + 170);
    stage->addChild(how, kPropLabelZ, kPropHowTag);
    addTopBarBlocker();
    stage->runAction(
        Sequence::create(DelayTime::create(kPropHintSeconds), CallFunc::create([this] { removePropHelp(); })));
    traceStep("props");
}

void BattleTutorial::removePropHelp()
{
    if (!propHintShown) return;
    // Its seconds do not run out behind a pause dialog opened over it.
    if (host.isPausedOverTutorial()) {
        host.tutorialStage()->runAction(
            Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { removePropHelp(); })));
        return;
    }
    propHintShown = false;
    removeNodes();
    markSeen();
    host.leaveTutorialOverlay();
    traceStep("done");
}

void BattleTutorial::markSeen()
{
    firstShowHelp = 1;
    saveFirstShowHelp(1);
}

// The tutorial's nodes.

bool BattleTutorial::isTapOpen() const
{
    return host.isTutorialOverlayShown() && (buildHintShown || isFocusHintShown || isObstacleHintShown);
}

void BattleTutorial::addFinger()
{
    finger = menus::fileSprite("topmenu/fingerSprite.png");
    host.tutorialStage()->addChild(finger, kFingerZ);
}

void BattleTutorial::startFingerCycle(Vec2 from, Vec2 to)
{
    finger->stopAllActions();
    finger->setPosition(from);
    finger->runAction(RepeatForever::create(
        Sequence::create(MoveTo::create(kFingerStroke, to), MoveTo::create(kFingerStroke, from))));
}

void BattleTutorial::setShadow(const char* file)
{
    if (shadow) shadow->removeFromParent();
    shadow = menus::fileSprite(file);
    shadow->setPosition(448, 256);
    host.tutorialStage()->addChild(shadow, kShadowZ);
}

void BattleTutorial::setText(const char* file, Vec2 at)
{
    if (text) text->removeFromParent();
    text = menus::fileSprite(file);
    text->setPosition(at);
    host.tutorialStage()->addChild(text, kTextZ);
}

void BattleTutorial::addTopBarBlocker()
{
    if (topBarBlocker) return;
    Sprite* normal = menus::fileSprite("topmenu/topMenuBg.png");
    Sprite* pressed = menus::fileSprite("topmenu/topMenuBg.png");
    normal->setOpacity(0);
    pressed->setOpacity(0);
    topBarBlocker = menus::menuWith(MenuItemSprite::create(normal, pressed, [](Node*) {}), {448, 480});
    topBarBlocker->setHandlerPriority(dialogs::kBlockerPriority);
    host.tutorialStage()->addChild(topBarBlocker, kBlockerZ);
}

void BattleTutorial::removeNodes()
{
    auto drop = [](auto*& node) {
        if (node) node->removeFromParent();
        node = nullptr;
    };
    drop(shadow);
    drop(target);
    drop(finger);
    drop(text);
    drop(topBarBlocker);
    Node* stage = host.tutorialStage();
    for (int i = 0; i < kPropLabels; ++i) stage->removeChildByTag(kPropLabelTag + i);
    stage->removeChildByTag(kPropHowTag);
}

// Behind a pause dialog.

void BattleTutorial::setPaused(bool paused)
{
    for (Node* node : {static_cast<Node*>(shadow), static_cast<Node*>(target), static_cast<Node*>(finger),
                       static_cast<Node*>(text)})
        dialogs::pauseTree(node, paused);
    Node* stage = host.tutorialStage();
    for (int i = 0; i < kPropLabels; ++i) dialogs::pauseTree(stage->getChildByTag(kPropLabelTag + i), paused);
}

void BattleTutorial::endForRestart()
{
    removeNodes();
    // A step cut short by the restart is not shown again; the new attempt starts with its countdown.
    isFocusHintShown = false;
    isObstacleHintShown = false;
    if (propHintShown) {
        propHintShown = false;
        markSeen();
    }
}
