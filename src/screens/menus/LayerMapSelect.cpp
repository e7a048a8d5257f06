// Building the map select, paging its strip, starting and buying maps.
#include "screens/menus/LayerMapSelect.h"

#include "data/GameGlobal.h"
#include "framework/TivBridge.h"
#include "framework/TivScrollView.h"
#include "framework/TivUserDefaultManager.h"
#include "platform/actions/Actions.h"
#include "platform/base/Ref.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemSprite.h"
#include "presentation/MusicManager.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/MenuScenes.h"
#include "screens/menus/SelectMapItem.h"
#include "screens/menus/TurretListSmall.h"

#include <algorithm>

using namespace platform;

namespace {

// Where a card's lower edge must stay above the visible bottom: over the turret strip (its icons
// reach 21 above its middle at 105) with a few points between.
constexpr float kCardClearsStrip = 130;

}  // namespace

// Builds a strip of map cards, one screen width apart, and turns touches into paging, starting a
// battle or buying a map. The number in selected drives it all: pageOffset() derives the strip's
// position from it, adjustView() changes it and refreshes turrets, banner and arrows, and
// menuBegin() acts on it. A PageSwipe judges each lifted touch and so picks between the last two.
// The nodes made in init() must exist before onEnter() registers the layer for input; onExit()
// takes the registrations back.
LayerMapSelect* LayerMapSelect::create() { return makeAutoreleased<LayerMapSelect>(); }

bool LayerMapSelect::init()
{
    if (!TivBaseLayer::init()) return false;
    GameGlobal& global = GameGlobal::sharedGlobal();
    const float W = visibleSize.width, H = visibleSize.height;
    const Vec2 o = visibleOrigin;
    mapCount = global.getCurrentThemeLevelNums();
    // The upper bound is at least 1 because std::clamp needs low <= high, even with no maps. A
    // current level of 9 in a theme of 6 maps opens on card 6.
    selected = std::clamp(global.getCurrentLevel(), 1, std::max(1, mapCount));
    stripPosition = {visibleCenter.x, o.y + 105};
    overlayPosition = {visibleCenter.x, o.y + 40};

    content = Layer::create();
    // Declared outside the loop because the arrows below take their height from it; without a card
    // it stays at the middle plus 10.
    float cardY = H / 2 + 10;
    for (int map = 1; map <= mapCount; ++map) {
        if (SelectMapItem* card = SelectMapItem::create(map)) {
            // A screen wider than the design shows less of its height: there the card rises
            // until it clears the turret strip below it.
            cardY = std::max(H / 2 + 10, kCardClearsStrip + card->getContentSize().height / 2);
            // With W = 800, map 3 stands at x = 2000, and its page offset of -1600 brings that to
            // 400, the middle of the view.
            card->setPosition((map - 0.5f) * W, cardY);
            // The tag is the map number, by which buyCollectionMap() finds the card again. A card
            // that cannot be made leaves its page empty without shifting the others.
            content->addChild(card, 0, map);
        }
    }
    content->setContentSize({W * mapCount, H});
    scrollView = korvanel::TivScrollView::create(visibleSize, content);
    scrollView->setDirection(ScrollViewDirection::HORIZONTAL);
    // The scroll view's own dragging is off: this layer moves the strip itself, so that a turn
    // ends on a whole page.
    scrollView->setTouchEnabled(false);
    scrollView->setPosition(o);
    scrollView->setDelegate(this);
    scrollView->setContentOffset(pageOffset(), false);
    addChild(scrollView, 2);

    Sprite* background = menus::frameSprite("mainlayer/themebg.png");
    background->setColor({150, 150, 150});
    background->setPosition(visibleCenter);
    addChild(background, 0);

    MenuItemSprite* home =
        menus::frameButton("mainlayer/home.png", "mainlayer/home.png", [this](Node* sender) { menuBack(sender); });
    addChild(menus::menuWith(home, {o.x + 35, o.y + H - 40}), 4);
    MenuItemSprite* help =
        menus::frameButton("mainlayer/gu_btn_readme.png", "", [this](Node* sender) { menuHelp(sender); });
    // Where the theme selector has it: flush with the corner it would be cut by the screen's edge.
    addChild(menus::menuWith(help, {o.x + W - 41, o.y + H - 40}), 4);

    turretList = TurretListSmall::create(global.getCurrentTurretList());
    turretList->setPosition(stripPosition);
    addChild(turretList, 3);

    // Later themes borrow the banners of the first four.
    const int theme = global.getCurrentTheme();
    overlay = menus::frameSprite("mainlayer/lock" + std::to_string(theme > 4 ? theme - 4 : theme) + ".png");
    overlay->setPosition(overlayPosition);
    // Hidden until paging or a purchase sets it from isPassLevel().
    overlay->setVisible(false);
    addChild(overlay, 3);

    leftItem = menus::frameButton("mainlayer/leftArrow.png", "mainlayer/leftArrow_pressed.png",
                                  [this](Node* sender) { leftBtn(sender); });
    // Level with the cards, on every screen shape.
    addChild(menus::menuWith(leftItem, {o.x + 100, o.y + cardY}), 11);
    rightItem = menus::frameButton("mainlayer/rightArrow.png", "mainlayer/rightArrow_pressed.png",
                                   [this](Node* sender) { rightBtn(sender); });
    addChild(menus::menuWith(rightItem, {o.x + W - 100, o.y + cardY}), 11);

    schedule([this](float dt) { leftBtnAction(dt); }, "leftArrowPulse", 2.5f);
    schedule([this](float dt) { rightBtnAction(dt); }, "rightArrowPulse", 3.0f);
    leftBtnAction(0);
    rightBtnAction(0);
    return true;
}

Vec2 LayerMapSelect::pageOffset() const { return {-visibleSize.width * (selected - 1), 0}; }

void LayerMapSelect::pulse(MenuItemSprite* arrow)
{
    // One elastic curve wraps all three scalings instead of one around each, so they swing as a
    // single motion. The last step aims at scale 1, the arrow's normal size.
    arrow->runAction(
        Sequence::create(DelayTime::create(0.2f),
                         EaseElasticOut::create(Sequence::create(
                             ScaleTo::create(0.9f, 1.0f), ScaleTo::create(0.9f, 1.05f), ScaleTo::create(0.9f, 1.0f)))));
}

void LayerMapSelect::leftBtnAction(float) { pulse(leftItem); }

void LayerMapSelect::rightBtnAction(float) { pulse(rightItem); }

// Each arrow points the way it pages: the left one to the previous map, gone on the first, the
// right one to the next, gone on the last.
void LayerMapSelect::showArrows()
{
    leftItem->setVisible(selected > 1);
    rightItem->setVisible(selected < mapCount);
}

// Moves by one map however long the swipe was, since just the sign of dx is read. Swipes and arrow
// buttons both come through here, which keeps the rest of the screen in step with selected.
void LayerMapSelect::adjustView(float dx)
{
    selected += dx < 0 ? 1 : -1;
    if (selected < 1) {
        // Past an end the number is put back and the turret strip, still the right one, is kept: a
        // backward swipe on map 1 goes 1, 0, 1.
        selected = 1;
    } else if (selected > mapCount) {
        selected = mapCount;
    } else {
        turretList->removeFromParent();
        turretList = TurretListSmall::create(GameGlobal::sharedGlobal().getCurrentTurretList(selected));
        turretList->setPosition(stripPosition);
        addChild(turretList, 2);
    }
    // Also runs when the map did not change, to slide back a strip the finger had dragged off its
    // page.
    scrollView->setContentOffset(pageOffset(), true);
    overlay->setVisible(!GameGlobal::sharedGlobal().isPassLevel(selected));
    showArrows();
    Trace::write(TraceEvent("map-page").add("map", selected));
}

void LayerMapSelect::leftBtn(Node*) { adjustView(1); }

void LayerMapSelect::rightBtn(Node*) { adjustView(-1); }

void LayerMapSelect::menuBegin()
{
    menus::playSelectSound();
    GameGlobal& global = GameGlobal::sharedGlobal();
    const int theme = global.getCurrentTheme();
    // This case must come first: a collection map that is already open also passes the test
    // further down and would be charged again.
    if (global.isPassLevel(selected)) {
        MusicManager::sharedMusic()->stopMainBgMusic();
        global.setCurrentLevel(selected);
        global.initEnemyHPandEnhance();
        Trace::write(TraceEvent("map-start").add("theme", theme).add("map", selected));
        menus::replaceSceneWithFade(menus::createBattleScene(theme, selected));
        return;
    }
    // Collection maps are the last ones of a theme: with 12 maps, 3 of them collection maps, the
    // first is 12 - 3 + 1 = 10. With none the result is 13, which selected cannot reach.
    const int firstCollectionMap = mapCount - global.getCollectionMaps(theme) + 1;
    if (selected >= firstCollectionMap && global.isPassLevel(selected - 1)) {
        buyCollectionMap();
        return;
    }
    Trace::write(TraceEvent("map-locked").add("map", selected));
    blinkMessage("unlockPrevious.png", 0);
}

// Relies on menuBegin() having checked that the map is closed, is a collection map and follows an
// open one; here the gold alone is tested, and exactly 10 is enough.
void LayerMapSelect::buyCollectionMap()
{
    korvanel::TivUserDefaultManager* store = korvanel::TivUserDefaultManager::sharedTivUserDefaultManager();
    const int gold = store->getCurrentGold(false);
    if (gold < kCollectionMapPrice) {
        Trace::write(TraceEvent("map-purchase-refused").add("map", selected).add("gold", gold));
        blinkMessage("diamondsWarning.png", 0);
        // Starts one second later at the same place. A blink is one second of fading in and out,
        // then one second dark, so this message shows in the dark seconds of the first and the two
        // alternate.
        blinkMessage("sellCollection.png", 1);
        return;
    }
    GameGlobal& global = GameGlobal::sharedGlobal();
    store->setCurrentGold(gold - kCollectionMapPrice);
    global.unlockCollectionLevel(selected);
    // The banner that said "closed" goes with the lock: the map is open now.
    overlay->setVisible(!global.isPassLevel(selected));
    // Written at once: the gold is already spent in the store, so the map it bought must not wait
    // for the next battle or the end of the run to be kept.
    global.saveSubjectTxt(true);
    Trace::write(TraceEvent("map-bought")
                     .add("map", selected)
                     .add("gold", store->getCurrentGold(false))
                     .add("open", global.isPassLevel(selected)));
    // Either lookup may find nothing, as a card that could not be made is not in the strip. The
    // purchase is complete by now; this is just the lock flying off.
    if (Node* card = content->getChildByTag(selected)) {
        if (Node* lock = card->getChildByTag(SelectMapItem::kLockTag)) {
            lock->runAction(Sequence::create(MoveBy::create(0.5f, {0, 500}),
                                             CallFuncN::create([this](Node* node) { spriteRemoveCallback(node); })));
        }
    }
}

void LayerMapSelect::blinkMessage(const char* frame, float delay)
{
    Sprite* message = menus::frameSprite(frame);
    message->setPosition(visibleOrigin.x + visibleSize.width / 2, visibleOrigin.y + 420);
    message->setOpacity(0);
    addChild(message, 600);
    // Three rounds of 0.5 + 0.5 + 1 seconds take 6 seconds after the delay. The callback then
    // removes the message, which would otherwise stay in the layer as an invisible child.
    message->runAction(Sequence::create(
        DelayTime::create(delay),
        Repeat::create(Sequence::create(FadeIn::create(0.5f), FadeOut::create(0.5f), DelayTime::create(1)), 3),
        CallFuncN::create([this](Node* node) { spriteRemoveCallback(node); })));
}

void LayerMapSelect::spriteRemoveCallback(Node* node) { node->removeFromParent(); }

void LayerMapSelect::menuBack(Node*)
{
    menus::playSelectSound();
    menus::replaceSceneWithFade(menus::createThemeSelectScene());
}

void LayerMapSelect::menuHelp(Node*)
{
    menus::playSelectSound();
    menus::replaceSceneWithFade(menus::createHelpScene(1));
}

void LayerMapSelect::onEnter()
{
    TivBaseLayer::onEnter();
    Director* director = Director::getInstance();
    // Paired with the removal in onExit(), so that the layer takes input just while it is on
    // stage.
    director->getTouchDispatcher().addTargetedHandler(this, 0, false);
    director->getKeypadDispatcher().addHandler(this);
    korvanel::TivBridge::showBanner();
    // init() makes the arrows but does not set their visibility, so it is done here before the
    // player sees them.
    showArrows();
    // Which card the screen opens on, and where the strip stands for it.
    Trace::write(TraceEvent("map-select")
                     .add("theme", GameGlobal::sharedGlobal().getCurrentTheme())
                     .add("map", selected)
                     .add("offset", static_cast<int>(scrollView->getContentOffset().x)));
}

void LayerMapSelect::onExit()
{
    Director* director = Director::getInstance();
    director->getTouchDispatcher().removeHandler(this);
    director->getKeypadDispatcher().removeHandler(this);
    TivBaseLayer::onExit();
}

bool LayerMapSelect::onTouchBegan(Touch& touch)
{
    swipe.begin(touch.getLocation());
    return true;
}

void LayerMapSelect::onTouchMoved(Touch& touch)
{
    const float dx = swipe.move(touch.getLocation());
    // Adds the finger's latest step without animation, so the strip may stand between two pages
    // until the touch ends.
    scrollView->setContentOffset(scrollView->getContentOffset() + Vec2(dx, 0), false);
}

void LayerMapSelect::onTouchEnded(Touch& touch)
{
    switch (swipe.lift(touch.getLocation())) {
    case menus::PageSwipe::Lift::TAP: menuBegin(); break;
    case menus::PageSwipe::Lift::TURN:
        menus::playSlideSound();
        adjustView(swipe.distanceX(touch.getLocation()));
        break;
    case menus::PageSwipe::Lift::NONE: break;
    }
}

void LayerMapSelect::onTouchCancelled(Touch& touch)
{
    // A cancelled touch can turn the page, without the slide sound, but never starts or buys a
    // map.
    if (swipe.turnsOnCancel(touch.getLocation())) adjustView(swipe.distanceX(touch.getLocation()));
}

// Takes the home button's path, sound included; menuBack() ignores its sender, so null will do.
void LayerMapSelect::keyBackClicked() { menuBack(nullptr); }
