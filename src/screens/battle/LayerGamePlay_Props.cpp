// The prop buttons along the bottom of the battle screen: counts, buy buttons, the 20 s cool-down,
// the freeze's frost frame and the dragged tornado and bomb.
#include "screens/battle/LayerGamePlay.h"

#include "battle/TivTMXTiledMap.h"
#include "data/GameGlobal.h"
#include "data/PropInventory.h"
#include "framework/MotionSetting.h"
#include "platform/actions/Actions.h"
#include "platform/scene/DesignSize.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/sprites/Animation.h"
#include "platform/sprites/Sprite.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemSprite.h"
#include "presentation/TivNumber2.h"
#include "screens/battle/LayerTopMenu.h"
#include "screens/battle/MapPropCalls.h"
#include "screens/battle/ProgressView.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/PlayerTexts.h"
#include "screens/menus/RefusalNote.h"

#include <string>

using namespace platform;

namespace {

// The fixed layout of one prop's button and its parts. The x values are used as they stand, while
// heights are added to the visible bottom in the code, so a prop moves sideways by changing this
// table alone. The tags let updateBuyButton find the red badge again in bottomMenu.
struct PropButton {
    const char* name;
    const char* normal;
    // Null is what makes createPropButtons build a plain sprite instead of a menu item, so a tap
    // on it goes through beginPropDrag rather than a button callback.
    const char* pressed;  // none: a sprite the prop is dragged from
    float x;
    int tag;
    // A second digit makes the number wider, so it starts further left: the heal count stands at
    // 316 for 9 and at 311 for 10.
    float countX1, countX2;  // count ≤ 9 / > 9
    int countTag;
    float coolDownX;
    float buyX;
    int buyTag;
    float redBottomX;
    int redBottomTag;
};

// By kind: 1 heal, 2 freeze, 3 tornado, 4 bomb, 5 attack speed.
const PropButton kButtons[6] = {
    {},
    {"heal", "propfreeze/bloodbtn1.png", "propfreeze/bloodbtn2.png", 307, 5019, 316, 311, 5002, 308, 309, 5013, 326,
     5007},
    {"freeze", "propfreeze/freezebtn1.png", "propfreeze/freezebtn2.png", 435, 5020, 445, 440, 5001, 436, 438, 5014, 455,
     5008},
    {"tornado", "propfreeze/propTornadobtn1.png", nullptr, 562, 5017, 572, 567, 5004, 561, 566, 5015, 582, 5009},
    {"bomb", "propfreeze/bombbtn1.png", nullptr, 690, 5018, 699, 694, 5005, 691, 695, 5016, 710, 5010},
    {"attackspeed", "propfreeze/attackspeedbtn1.png", "propfreeze/attackspeedbtn2.png", 177, 5021, 185, 180, 5003, 177,
     181, 5012, 196, 5006},
};

// Inside bottomMenu the order is button, cool-down shade, red badge, count, so a running shade
// never covers the number. The same kButtonZ also places bottomMenu in the battle layer, where the
// dragged prop (105) and the gift box (106) must lie above it.
constexpr int kButtonZ = 100;
constexpr int kCoolDownZ = 101;
constexpr int kRedBottomZ = 103;
constexpr int kCountZ = 104;
constexpr int kDragZ = 105;
// Heights above the visible bottom, which on wide screens lies above the design area's bottom.
constexpr float kCountY = 48;
constexpr float kRedBottomY = 58;
// Measured from the visible bottom. A touch at exactly 60 is already outside the button strip.
constexpr float kDragAreaTop = 60;
constexpr float kGiftLandingY = 50;
// Seconds between two steps of a cool-down. With the counter starting at 100, the whole wait is
// 100 × 0.2 = 20 s.
constexpr float kTick = 0.2f;
// Shorter than the 20 s cool-down, so in the normal course a boost has ended before the next can
// be started.
constexpr float kAttackSpeedSeconds = 10;
constexpr int kFreezeSeconds = 5;
constexpr int kGiftBoxZ = 106;
// How far both bars slide, the bottom one by the negative and the top one by the positive value.
constexpr float kBarShift = 156;
const Color3B kEmptyTint{170, 170, 170};
const Color3B kPressedTint{255, 255, 255};

// By kind, as kButtons.
const struct {
    // Entry 0 is a placeholder, because kinds count from 1. The x is where the gift lands, close
    // to its button: 310 for the heal button at 307.
    const char* sprite;
    float x;
} kGifts[6] = {{"", 0},
               {"propfreeze/addbloodsprite.png", 310},
               {"propfreeze/freezesprite.png", 440},
               {"propfreeze/tornadosprite.png", 566},
               {"propfreeze/bombsprite.png", 700},
               {"propfreeze/attackspeedsprite.png", 175}};

constexpr int kArmGlowTag = 20270106;
constexpr int kArmHintZ = 110;

// Each kind has its own timer key, such as prop-cooldown-4 for the bomb, so the cool-downs run
// side by side and one can be stopped without touching the others. Schedule and unschedule must
// both build the key here.
std::string coolDownKey(int kind) { return "prop-cooldown-" + std::to_string(kind); }

}  // namespace

// The layer keeps no count of its own. These getters and setters go straight to the shared
// inventory, so a count read here is the one the inventory holds at that moment.
int LayerGamePlay::getFreezeNumber() { return PropInventory::sharedPropInventory()->getFreezeNumber(); }
int LayerGamePlay::getBloodNumber() { return PropInventory::sharedPropInventory()->getBloodNumber(); }
int LayerGamePlay::getAttackSpeedNumber() { return PropInventory::sharedPropInventory()->getAttackSpeedNumber(); }
int LayerGamePlay::getTornadoNumber() { return PropInventory::sharedPropInventory()->getTornadoNumber(); }
int LayerGamePlay::getBombNumber() { return PropInventory::sharedPropInventory()->getBombNumber(); }
void LayerGamePlay::saveFreezeNumber(int n) { PropInventory::sharedPropInventory()->saveFreezeNumber(n); }
void LayerGamePlay::saveBloodNumber(int n) { PropInventory::sharedPropInventory()->saveBloodNumber(n); }
void LayerGamePlay::saveAttackSpeedNumber(int n) { PropInventory::sharedPropInventory()->saveAttackSpeedNumber(n); }
void LayerGamePlay::saveToradoNumber(int n) { PropInventory::sharedPropInventory()->saveToradoNumber(n); }
void LayerGamePlay::saveBombNumber(int n) { PropInventory::sharedPropInventory()->saveBombNumber(n); }

// The range check keeps an unknown kind from reading past the table; such a kind gets 0.
float LayerGamePlay::propButtonX(int kind)
{
    return kind >= PROP_HEAL && kind <= PROP_ATTACK_SPEED ? kButtons[kind].x : 0;
}

int LayerGamePlay::propCount(int kind)
{
    switch (kind) {
    case PROP_HEAL: return getBloodNumber();
    case PROP_FREEZE: return getFreezeNumber();
    case PROP_TORNADO: return getTornadoNumber();
    case PROP_BOMB: return getBombNumber();
    case PROP_ATTACK_SPEED: return getAttackSpeedNumber();
    default: return 0;
    }
}

// Stores the count and nothing more. The screen changes only when showPropCount and
// updateBuyButton run afterwards, as usedProp and saveData do. An unknown kind is ignored.
void LayerGamePlay::savePropCount(int kind, int count)
{
    switch (kind) {
    case PROP_HEAL: saveBloodNumber(count); break;
    case PROP_FREEZE: saveFreezeNumber(count); break;
    case PROP_TORNADO: saveToradoNumber(count); break;
    case PROP_BOMB: saveBombNumber(count); break;
    case PROP_ATTACK_SPEED: saveAttackSpeedNumber(count); break;
    default: break;
    }
}

// Builds the bar once per kind from kButtons and fills propButtons, propCounts and buyButtons,
// which the other prop methods index without a check of their own in several places. It must
// therefore run before refreshProps, usedProp or any cool-down.
void LayerGamePlay::createPropButtons()
{
    const float y0 = visibleOrigin.y;
    // Everything along the bottom lives in one layer, which the bar toggle slides away.
    bottomMenu = Layer::create();
    addChild(bottomMenu, kButtonZ);
    Sprite* bar = menus::fileSprite(GameGlobal::crossPlatformString("topmenu/bottomMenuBg.png"));
    bar->setPosition(448, y0 + 26);
    bottomMenu->addChild(bar, 2, 5022);
    for (int kind = 1; kind <= 5; ++kind) {
        const PropButton& b = kButtons[kind];
        // Heal, freeze and attack speed act on a tap and get a menu item. Tornado and bomb need a
        // place on the map, so they get a sprite that takes no taps itself.
        if (b.pressed) {
            MenuItemSprite* item = menus::fileButton(b.normal, b.pressed, [this, kind](Node* sender) {
                if (kind == PROP_HEAL) addBlood(sender);
                if (kind == PROP_FREEZE) propFreezeEnemy(sender);
                if (kind == PROP_ATTACK_SPEED) improveAttackSpeed(sender);
            });
            item->setTag(b.tag);
            Menu* menu = menus::menuWith(item, {b.x, y0 + 37});
            bottomMenu->addChild(menu, kButtonZ);
            propButtons[kind] = item;
        } else {
            Sprite* sprite = menus::fileSprite(b.normal);
            sprite->setPosition(b.x, y0 + 37);
            bottomMenu->addChild(sprite, kButtonZ, b.tag);
            propButtons[kind] = sprite;
        }
        Sprite* red = menus::fileSprite("topmenu/redBottom.png");
        red->setPosition(b.redBottomX, y0 + kRedBottomY);
        bottomMenu->addChild(red, kRedBottomZ, b.redBottomTag);
        propCounts[kind] = TivNumber2::create(propCount(kind), 16, 42, 37, 2);
        propCounts[kind]->setScale(0.5f);
        bottomMenu->addChild(propCounts[kind], kCountZ, b.countTag);
        MenuItemSprite* buy = menus::fileButton(GameGlobal::crossPlatformString("shop/shopbtn.png"), "",
                                                [this](Node*) { createShopLayerItem(); });
        buy->setTag(b.buyTag);
        // Shown, it lies over its prop's button and takes the tap first.
        Menu* buyMenu = menus::menuWith(buy, {b.buyX, y0 + 39});
        buyMenu->setHandlerPriority(Menu::kMenuHandlerPriority - 1);
        bottomMenu->addChild(buyMenu, kButtonZ + 1);
        buyButtons[kind] = buy;
        // These two come last because they read the number, the badge and the buy button made just
        // above.
        showPropCount(kind);
        updateBuyButton(kind);
    }
    MenuItemSprite* shopButton =
        menus::fileButton("shop/gameplayshopbtn1.png", "shop/gameplayshopbtn2.png", [this](Node*) {
            menus::playSelectSound();
            createShopLayerItem();
        });
    shopButton->setTag(5011);
    // The toggle is added to the battle layer and not to bottomMenu. Inside the bar it would slide
    // off the screen with it, and the player could not bring the bars back.
    bottomToggle =
        menus::fileButton("propfreeze/menuleftbtn.png", "", [this](Node* sender) { moveBottomMenu(sender); });
    const float right = visibleOrigin.x + visibleSize.width;
    // Against the right edge, whole: a tab pushed partly off the screen is too narrow for a finger.
    addChild(menus::menuWith(bottomToggle, {right - bottomToggle->getContentSize().width / 2, y0 + 256}), kButtonZ);
    bottomMenu->addChild(menus::menuWith(shopButton, {795, y0 + 37}), kButtonZ);
}

void LayerGamePlay::showPropCount(int kind)
{
    TivNumber2* number = propCounts[kind];
    const int count = propCount(kind);
    number->setNumberWithAnimation(count);
    number->setPosition(count > 9 ? kButtons[kind].countX2 : kButtons[kind].countX1, visibleOrigin.y + kCountY);
}

// Switches a prop between its stocked and its empty look. The buy button is not hidden but moved:
// for heal it stands at x 309 when the count is 0 and at -309, off to the left, when there is at
// least one, so it can't take the taps meant for the prop.
void LayerGamePlay::updateBuyButton(int kind)
{
    const float x = kButtons[kind].buyX;
    const bool empty = propCount(kind) < 1;
    buyButtons[kind]->setPosition(empty ? x : -x, visibleOrigin.y + 39);
    // An empty prop shows only its dimmed picture under the buy button's plus: a count badge
    // saying 0 beside the plus would crowd the button and say the same twice.
    propCounts[kind]->setVisible(!empty);
    if (Node* badge = bottomMenu->getChildByTag(kButtons[kind].redBottomTag)) badge->setVisible(!empty);
    const Color3B tint = empty ? kEmptyTint : Color3B{255, 255, 255};
    // A menu item carries two pictures that are tinted one by one; tornado and bomb are single
    // sprites and take the tint directly.
    if (auto* item = dynamic_cast<MenuItemSprite*>(propButtons[kind])) {
        if (item->getNormalImage()) item->getNormalImage()->setColor(tint);
        if (item->getSelectedImage()) item->getSelectedImage()->setColor(empty ? kEmptyTint : kPressedTint);
    } else if (propButtons[kind]) {
        propButtons[kind]->setColor(tint);
    }
}

// The buttons do not watch the inventory. After counts change by a way other than usedProp or
// saveData, this brings all five back in step.
void LayerGamePlay::refreshProps()
{
    for (int kind = 1; kind <= 5; ++kind) {
        showPropCount(kind);
        updateBuyButton(kind);
    }
}

// True also promises that map is not null, which the callers rely on when they dereference it
// right after. The kind must be a valid one, since it indexes the arrays unchecked. The count is
// not looked at here; callers test it separately.
bool LayerGamePlay::isPropReady(int kind) const
{
    // Before the battle starts, behind an overlay or a dialog, or with the battle decided, no prop
    // is used (and none paid for).
    if (mode != MODE_PLAYING || !map || map->isBattleOver()) return false;
    // The counter stands at 100 until the first tick: the bar, not the counter, says it runs.
    return coolDown[kind] == kCoolDownFull && !coolDownViews[kind];
}

// The one place where a prop is paid for. Call it only after the effect was applied and the count
// was found to be at least 1, because it subtracts without a check. The new count is saved first
// since both redraws read it back from the inventory.
void LayerGamePlay::usedProp(int kind)
{
    savePropCount(kind, propCount(kind) - 1);
    showPropCount(kind);
    createPropCoolDownProgressView(kind);
    updateBuyButton(kind);
}

// True means the refusal was shown and the caller must stop. False does not mean the prop may be
// used: it is also the answer before play or after the battle, so callers still ask isPropReady.
bool LayerGamePlay::refuseUnreadyProp(int kind, Vec2 at)
{
    // Only a prop that waits for its cool-down (or a running freeze) is refused with a reason;
    // before play and behind overlays the buttons are simply not for use.
    if (mode != MODE_PLAYING || !map || map->isBattleOver()) return false;
    // A freeze can outlast its cool-down when endCoolDownsAtNextTick cuts that short, so the
    // running freeze is tested on its own.
    if (isPropReady(kind) && !(kind == PROP_FREEZE && freezeTime > 0)) return false;
    Trace::write(TraceEvent("prop-not-ready").add("prop", kButtons[kind].name));
    feedback::refuse(texts::TextId::PROP_NOT_READY, at);
    return true;
}

// Order matters here: readiness, then stock, then the heal itself, and payment last. With no stock
// the tap opens the shop. Without a sender there is no place to show a note, so a refusal stays
// silent.
void LayerGamePlay::addBlood(Node* sender)
{
    if (sender && refuseUnreadyProp(PROP_HEAL, sender->convertToWorldSpaceAR({0, 0}))) return;
    if (!isPropReady(PROP_HEAL)) return;
    if (propCount(PROP_HEAL) < 1) {
        createShopLayerItem();
        return;
    }
    if (!mapprops::addGorvoHP(*map)) {
        // A whole crop takes no heal: say so and keep the prop.
        if (map->isBattleOver()) return;
        Trace::write(TraceEvent("heal-refused").add("health", map->getSugarHP()));
        if (sender) feedback::refuse(texts::TextId::CROP_IS_WHOLE, sender->convertToWorldSpaceAR({0, 0}));
        return;
    }
    menus::playSelectSound();
    usedProp(PROP_HEAL);
}

// Freezes the enemies, shows the frost and starts a countdown of 5 one-second steps. While
// freezeTime is above 0 another freeze is refused, whatever the cool-down says.
void LayerGamePlay::propFreezeEnemy(Node* sender)
{
    if (sender && refuseUnreadyProp(PROP_FREEZE, sender->convertToWorldSpaceAR({0, 0}))) return;
    if (!isPropReady(PROP_FREEZE) || freezeTime > 0) return;
    if (propCount(PROP_FREEZE) < 1) {
        createShopLayerItem();
        return;
    }
    menus::playSelectSound();
    mapprops::propFreezeEnemy(*map);
    createFreezeBg();
    // Set before the timer starts: 5 falls to 0 at the fifth tick, and that same tick removes the
    // timer.
    freezeTime = kFreezeSeconds;
    schedule(
        [this](float) {
            if (freezeTime > 0) --freezeTime;
            if (freezeTime == 0) unschedule("prop-freeze-time");
        },
        "prop-freeze-time", 1.0f);
    usedProp(PROP_FREEZE);
}

// Starts the boost and books its end 10 s later under a key of its own, which stopPropTimers uses
// to drop it.
void LayerGamePlay::improveAttackSpeed(Node* sender)
{
    if (sender && refuseUnreadyProp(PROP_ATTACK_SPEED, sender->convertToWorldSpaceAR({0, 0}))) return;
    if (!isPropReady(PROP_ATTACK_SPEED)) return;
    if (propCount(PROP_ATTACK_SPEED) < 1) {
        createShopLayerItem();
        return;
    }
    mapprops::improveAttackSpeed(*map);
    attackSpeedBoosted = true;
    scheduleOnce(
        [this](float) {
            attackSpeedBoosted = false;
            // The map is tested again because this runs seconds later, when it may no longer be
            // there.
            if (map) mapprops::restoreAttackSpeed(*map);
        },
        kAttackSpeedSeconds, "prop-restore-attack-speed");
    usedProp(PROP_ATTACK_SPEED);
}

// Starts the wait after a use: the counter goes back to full, a shade is laid over the button and
// coolDownTick is scheduled for this kind. The view doubles as the sign that a cool-down runs, so
// it must be stored in coolDownViews for isPropReady to refuse the prop.
void LayerGamePlay::createPropCoolDownProgressView(int kind)
{
    coolDown[kind] = kCoolDownFull;
    if (coolDownViews[kind]) coolDownViews[kind]->removeFromParent();
    ProgressView* view = ProgressView::create();
    view->setForegroundTexture("propfreeze/cutdown.png");
    view->setTotalProgress(kCoolDownFull);
    view->setCurrentProgress(kCoolDownFull);
    view->setRotation(90);  // the shade's cut edge runs across the button and draws upwards
    view->setPosition(kButtons[kind].coolDownX, visibleOrigin.y + 38);
    bottomMenu->addChild(view, kCoolDownZ);
    coolDownViews[kind] = view;
    schedule([this, kind](float) { coolDownTick(kind); }, coolDownKey(kind), kTick);
}

// Takes one step off the counter and shrinks the shade to match: 99 after the first tick, 1 after
// the ninety-ninth. The hundredth brings it to 0 and ends the wait.
void LayerGamePlay::coolDownTick(int kind)
{
    --coolDown[kind];
    if (coolDown[kind] >= 1) {
        if (coolDownViews[kind]) coolDownViews[kind]->setCurrentProgress(static_cast<float>(coolDown[kind]));
        return;
    }
    // isPropReady wants both a full counter and no view, so each is reset here; leaving out either
    // would block the prop for good.
    coolDown[kind] = kCoolDownFull;
    if (coolDownViews[kind]) coolDownViews[kind]->removeFromParent();
    coolDownViews[kind] = nullptr;
    unschedule(coolDownKey(kind));
}

// Sets the running counters to 1 rather than ending them here, so coolDownTick takes them to 0 and
// does its usual clean-up. Kinds without a shade are left alone, as a counter of 1 with no timer
// would never become ready.
void LayerGamePlay::endCoolDownsAtNextTick()
{
    for (int kind = 1; kind <= 5; ++kind)
        if (coolDownViews[kind]) coolDown[kind] = 1;
}

// Ends the timed effects only. Cool-downs have their own keys and go on; endCoolDownsAtNextTick is
// what shortens those.
void LayerGamePlay::stopPropTimers()
{
    // A boost or a freeze of the old battle must not reach the new one.
    unschedule("prop-restore-attack-speed");
    unschedule("prop-freeze-time");
    freezeTime = 0;
    attackSpeedBoosted = false;
    for (int tag = 220; tag <= 223; ++tag)
        if (Node* frost = getChildByTag(tag)) frost->removeFromParent();
}

// Slides four frost corners in for 0.5 s, holds them for 4.5 s and slides them out, so they begin
// to leave as the 5 s freeze ends. Each corner then removes itself.
void LayerGamePlay::createFreezeBg()
{
    struct Corner {
        const char* file;
        int tag;
        Vec2 outside, shown;
    };
    const Corner corners[] = {{"propfreeze/freezebg1.png", 220, {-53, -32}, {117, 73}},
                              {"propfreeze/freezebg2.png", 221, {943, -59}, {785, 72}},
                              {"propfreeze/freezebg3.png", 222, {-30, 578}, {117, 433}},
                              {"propfreeze/freezebg4.png", 223, {952, 568}, {785, 433}}};
    // The upper corners hang from the visible top and the lower ones stand on the visible bottom,
    // which on wide screens lie inside the design area.
    const float bottomShift = visibleOrigin.y;
    // If the visible area starts 40 above the design bottom and ends 40 below its top, bottomShift
    // is 40 and topShift is -40: the lower corners rise and the upper ones sink by the same
    // amount.
    const float topShift = visibleOrigin.y + visibleSize.height - static_cast<float>(kDesignHeight);
    for (const Corner& c : corners) {
        // Corners from an earlier freeze may still be sliding out; without this two nodes would
        // share a tag.
        if (Node* old = getChildByTag(c.tag)) old->removeFromParent();
        const Vec2 shift(0, c.tag >= 222 ? topShift : bottomShift);
        Sprite* frost = menus::fileSprite(c.file);
        frost->setPosition(c.outside + shift);
        addChild(frost, 12, c.tag);
        frost->runAction(Sequence::create(MoveTo::create(0.5f, c.shown + shift), DelayTime::create(4.5f),
                                          MoveTo::create(0.5f, c.outside + shift), RemoveSelf::create()));
    }
}

// Tells which draggable prop lies under a point, or 0 for none. The bounds are exclusive, so x 541
// to 589 is the tornado and 590 is nothing. The ranges surround the button positions 562 and 690
// in kButtons and must move with them.
int LayerGamePlay::dragKindAt(Vec2 p)
{
    if (p.y - Director::getInstance()->getVisibleOrigin().y >= kDragAreaTop) return 0;
    if (p.x > 540 && p.x < 590) return PROP_TORNADO;
    if (p.x > 670 && p.x < 720) return PROP_BOMB;
    return 0;
}

// Starts a drag when the touch is on a tornado or bomb that is ready and in stock. False leaves
// everything as it was. Nothing is paid yet; that waits for dropProp.
bool LayerGamePlay::beginPropDrag(Vec2 p)
{
    if (bottomShifted) return false;  // the buttons are off screen
    const int kind = dragKindAt(p);
    if (!kind || isDragging() || !isPropReady(kind) || propCount(kind) < 1) return false;
    dragSprite = menus::fileSprite(kind == PROP_TORNADO ? "propfreeze/tornado.png" : "propfreeze/bomb.png");
    dragSprite->setPosition(p);
    addChild(dragSprite, kDragZ);
    // Exactly one of the two flags is set, and endPropDrag reads the kind back from them.
    isDraggingTornado = kind == PROP_TORNADO;
    isDraggingBomb = kind == PROP_BOMB;
    return true;
}

// Puts back both a drag and an armed prop without using either. With neither in progress it does
// nothing, so it may be called at any time.
void LayerGamePlay::cancelPropDrag()
{
    disarmProp();
    if (dragSprite) dragSprite->removeFromParent();
    dragSprite = nullptr;
    isDraggingTornado = false;
    isDraggingBomb = false;
}

// Ends a drag begun by beginPropDrag. Without one, both flags are false and the kind would come
// out as the bomb, so callers must know a drag is on.
void LayerGamePlay::endPropDrag(Vec2 p)
{
    const int kind = isDraggingTornado ? PROP_TORNADO : PROP_BOMB;
    const bool dropped = dragKindAt(p) != kind;
    // Remembered before cancelPropDrag, which disarms and would make a second tap look like a
    // first one.
    const int wasArmed = armedProp;
    cancelPropDrag();
    // Released on its own button it was a tap: the first arms the prop, a second one puts it
    // back. After the battle is decided nothing is used.
    if (!dropped) {
        if (wasArmed != kind) armProp(kind);
        return;
    }
    dropProp(kind, p);
}

// Readiness is asked again because the battle may have ended or been covered since the drag or the
// arming began. The stock was already tested by beginPropDrag or armProp. If the prop is not
// ready, nothing happens and nothing is paid.
void LayerGamePlay::dropProp(int kind, Vec2 p)
{
    if (!isPropReady(kind)) return;
    if (kind == PROP_TORNADO)
        mapprops::createPropTornado(*map, p);
    else
        mapprops::createPropBomb(*map, p);
    usedProp(kind);
}

// Marks the prop as waiting for a tap on the map. An earlier armed prop is put back first, so at
// most one is armed, and it stays put back even if the new one turns out not to be ready.
void LayerGamePlay::armProp(int kind)
{
    disarmProp();
    if (!isPropReady(kind) || propCount(kind) < 1) return;
    armedProp = kind;
    Node* button = propButtons[kind];
    // It glows, and for a player who has not asked for less motion it swells with the glow too.
    const float swell = korvanel::isMotionReduced() ? 1.0f : 1.15f;
    // One glow lasts 0.8 s, half towards yellow and half back to white, and repeats until
    // disarmProp stops it by its tag.
    Action* glow = RepeatForever::create(Sequence::create(
        Spawn::create(ScaleTo::create(0.4f, swell), TintTo::create(0.4f, {255, 236, 120})),
        Spawn::create(ScaleTo::create(0.4f, 1.0f), TintTo::create(0.4f, {255, 255, 255}))));
    glow->setTag(kArmGlowTag);
    button->runAction(glow);
    armHint = feedback::noteBox(texts::playerText(texts::TextId::TAP_THE_ROAD));
    // Above its button, clear of the bar and kept on the screen.
    const Vec2 at = feedback::notePosition({kButtons[kind].x, visibleOrigin.y + 37 + 50}, armHint->getContentSize(),
                                           visibleOrigin, visibleSize);
    armHint->setPosition(at);
    bottomMenu->addChild(armHint, kArmHintZ);
    Trace::write(TraceEvent("prop-armed").add("prop", kButtons[kind].name).add("armed", true));
}

void LayerGamePlay::disarmProp()
{
    if (!armedProp) return;
    if (Node* button = propButtons[armedProp]) {
        // The glow can stop halfway, leaving the button swollen and yellowish, so scale and tint
        // are set back by hand after it. An empty prop returns to its dimmed tint.
        button->stopActionByTag(kArmGlowTag);
        button->setScale(1);
        button->setColor(propCount(armedProp) < 1 ? kEmptyTint : Color3B{255, 255, 255});
    }
    if (armHint) armHint->removeFromParent();
    armHint = nullptr;
    Trace::write(TraceEvent("prop-armed").add("prop", kButtons[armedProp].name).add("armed", false));
    // Cleared last, since the button and the name above are looked up by it.
    armedProp = 0;
}

// True says the tap belonged to an armed prop, even if dropProp then found it not ready. The kind
// is copied first because disarmProp resets armedProp.
bool LayerGamePlay::placeArmedProp(Vec2 p)
{
    if (!armedProp) return false;
    const int kind = armedProp;
    disarmProp();
    dropProp(kind, p);
    return true;
}

// Drops a gift box onto the map; a kind outside 1 to 5 gives none. Only one box exists at a time,
// so a new one takes the place of an unopened one, whose prop is not given.
void LayerGamePlay::createPropBox(int kind, Vec2 p)
{
    if (kind < PROP_HEAL || kind > PROP_ATTACK_SPEED) return;
    removeGiftBox();
    boxKind = kind;
    MenuItemSprite* box = menus::fileButton("propfreeze/giftbox.png", "propfreeze/giftbox.png",
                                            [this](Node* sender) { createPropByOpenBox(sender); });
    const Size size = box->getContentSize();
    // The point given is the box's lower left corner, while the node is placed by its centre: a
    // box 80 by 60 dropped at (100, 200) is centred at (140, 230).
    boxPosition = {p.x + size.width / 2, p.y + size.height / 2};
    giftBox = menus::menuWith(box, {boxPosition.x, visibleOrigin.y + 900});
    addChild(giftBox, kGiftBoxZ);
    const Vec2 b = boxPosition;
    // The first move brings it down from above; then it shakes, up and down, then sideways. For a
    // player who asked for less motion it only comes down.
    if (korvanel::isMotionReduced()) {
        box->runAction(MoveTo::create(0.08f, b));
    } else {
        // All the moves aim at fixed points around the resting place, so the repeated shaking
        // never drifts.
        box->runAction(RepeatForever::create(Sequence::create(
        MoveTo::create(0.08f, {b.x, b.y - 3}), MoveTo::create(0.08f, {b.x, b.y + 3}),
        MoveTo::create(0.08f, {b.x, b.y - 3}), MoveTo::create(0.08f, {b.x, b.y + 3}), DelayTime::create(1),
        MoveTo::create(0.08f, {b.x - 3, b.y}), MoveTo::create(0.08f, {b.x + 3, b.y}),
        MoveTo::create(0.08f, {b.x - 3, b.y}), MoveTo::create(0.08f, {b.x + 3, b.y}), DelayTime::create(2))));
    }
    Trace::write(TraceEvent("gift-box").add("kind", kind));
}

void LayerGamePlay::removeGiftBox()
{
    if (giftBox) giftBox->removeFromParent();
    giftBox = nullptr;
}

// First step of opening: the box gives way to a cloud of 5 pictures at 0.1 s each, then
// removePropStatus throws the gift to the bar for 1 s and saveData counts it. The count thus grows
// about 1.5 s after the tap.
void LayerGamePlay::createPropByOpenBox(Node*)
{
    if (!giftBox) return;
    // The box is the sender's menu: it goes once the tap is over.
    giftBox->setVisible(false);
    giftBox->runAction(RemoveSelf::create());
    // Forgotten at once, so a second tap returns early and removeGiftBox won't remove a node that
    // is already leaving.
    giftBox = nullptr;
    Sprite* cloud = menus::fileSprite("propfreeze/propStatus1.png");
    cloud->setPosition(boxPosition);
    addChild(cloud, 107);
    Animation* opening = Animation::create();
    for (int i = 1; i <= 5; ++i) opening->addSpriteFrameWithFile("propfreeze/propStatus" + std::to_string(i) + ".png");
    opening->setDelayPerUnit(0.1f);
    cloud->runAction(
        Sequence::create(Animate::create(opening), CallFuncN::create([this](Node* n) { removePropStatus(n); })));
}

void LayerGamePlay::removePropStatus(Node* cloud)
{
    cloud->runAction(RemoveSelf::create());
    const int kind = boxKind;
    Sprite* gift = menus::fileSprite(kGifts[kind].sprite);
    gift->setPosition(boxPosition);
    addChild(gift, 108);
    // From here the kind travels with the callback, so another box arriving during the jump can't
    // change which prop is counted.
    gift->runAction(Sequence::create(JumpTo::create(1, {kGifts[kind].x, visibleOrigin.y + kGiftLandingY}, 70, 1),
                                     CallFuncN::create([this, kind](Node* n) { saveData(n, kind); })));
}

// The gift is counted only now, on landing, so the number changes just as the picture reaches its
// button. A prop that was empty also loses its buy button here.
void LayerGamePlay::saveData(Node* giftSprite, int kind)
{
    giftSprite->runAction(RemoveSelf::create());
    savePropCount(kind, propCount(kind) + 1);
    showPropCount(kind);
    updateBuyButton(kind);
    Trace::write(TraceEvent("gift-opened").add("kind", kind).add("count", propCount(kind)));
}

// Picks the arrow from bottomShifted, so that flag must be set before the call. The pressed
// picture is the same arrow, darkened.
void LayerGamePlay::showBarsToggleArrow()
{
    const char* arrow = bottomShifted ? "propfreeze/menurightbtn.png" : "propfreeze/menuleftbtn.png";
    Sprite* pressed = menus::fileSprite(arrow);
    pressed->setColor({200, 200, 200});
    bottomToggle->setNormalImage(menus::fileSprite(arrow));
    bottomToggle->setSelectedImage(pressed);
}

void LayerGamePlay::placeBarsShifted()
{
    // As the bars stood when a restarted attempt began, without their slide.
    bottomShifted = true;
    bottomMenu->setPosition(0, -kBarShift);
    topMenu->setPosition(0, kBarShift);
    showBarsToggleArrow();
}

// Slides both bars out or in over 1 s. Taps during the slide are ignored, or the two bars could be
// turned around halfway.
void LayerGamePlay::moveBottomMenu(Node*)
{
    if (bottomMenu->getNumberOfRunningActions() > 0) return;  // still sliding
    menus::playSelectSound();
    // The prop buttons are about to move, so a prop in hand or armed is put back, unpaid, first.
    cancelPropDrag();
    bottomShifted = !bottomShifted;
    // Shifted, the bars leave the screen, the bottom one downwards and the top one upwards, and
    // the whole map shows.
    bottomMenu->runAction(MoveTo::create(1, {0, bottomShifted ? -kBarShift : 0}));
    topMenu->runAction(MoveTo::create(1, {0, bottomShifted ? kBarShift : 0}));
    showBarsToggleArrow();
    Trace::write(TraceEvent("bottom-menu").add("shifted", bottomShifted));
}
