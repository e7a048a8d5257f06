// Building the theme selector, paging its strip and entering a theme.
#include "screens/menus/LayerThemeSelect.h"

#include "data/GameGlobal.h"
#include "framework/TivBridge.h"
#include "framework/TivScrollView.h"
#include "platform/actions/Actions.h"
#include "platform/base/Ref.h"
#include "platform/scene/Director.h"
#include "platform/scene/TransitionProgressOutIn.h"
#include "platform/sprites/Sprite.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemSprite.h"
#include "screens/menus/LayerHelp.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/MenuScenes.h"
#include "screens/menus/SubjectItem.h"

using namespace platform;

LayerThemeSelect* LayerThemeSelect::create() { return makeAutoreleased<LayerThemeSelect>(); }

bool LayerThemeSelect::init()
{
    if (!Layer::init()) return false;
    Director* director = Director::getInstance();
    // These are filled before anything below, since the dots, the cards and pageOffset() all take
    // their places from them.
    visibleSize = director->getVisibleSize();
    visibleOrigin = director->getVisibleOrigin();
    const float W = visibleSize.width, H = visibleSize.height;
    const Vec2 o = visibleOrigin;
    // Set before pageOffset(), initExtra() and showArrows() run, as all three read it. It can lie
    // beyond the last card, so the dot and the arrows clamp it for themselves.
    page = GameGlobal::sharedGlobal().getCurrentTheme();
    // Eight bases 14 px apart, from 49 left of the middle to 49 right of it. initExtra and
    // updateWhitePoint add their own offsets to these.
    for (int i = 0; i < 8; ++i) pointBase[i] = {o.x + W / 2 - 49 + 14 * i, o.y + 15};

    content = Layer::create();
    for (int theme = 1; theme <= kThemeCards; ++theme) {
        // A card that cannot be made leaves its page empty; the others keep their places, since
        // each position comes from the theme's number.
        if (SubjectItem* card = SubjectItem::create(theme)) {
            card->setPosition((theme - 0.5f) * W, H / 2);
            content->addChild(card, 0, theme);
        }
    }
    content->setContentSize({kThemeCards * W, H});
    scrollView = korvanel::TivScrollView::create(visibleSize, content);
    scrollView->setDirection(ScrollViewDirection::HORIZONTAL);
    // Dragging and paging are done by this layer's touch methods, so the view must not scroll by
    // itself as well.
    scrollView->setTouchEnabled(false);
    scrollView->setPosition(o);
    scrollView->setDelegate(this);
    // Opens on the current theme's page at once, without a glide.
    scrollView->setContentOffset(pageOffset(), false);
    addChild(scrollView, 12);

    Sprite* background = menus::frameSprite("mainlayer/themebg.png");
    background->setColor({150, 150, 150});
    background->setPosition(o.x + W / 2, o.y + H / 2);
    addChild(background, 0);

    // The vines at the sides swing to and fro forever.
    const struct {
        const char* frame;
        float x;
    } vines[] = {{"mainlayer/leftgungus.png", o.x}, {"mainlayer/rightgungus.png", o.x + W}};
    for (const auto& vine : vines) {
        Sprite* decoration = menus::frameSprite(vine.frame);
        decoration->setPosition(vine.x, 0);
        // RotateTo turns to a fixed angle, so each four-second round ends at -20 degrees and the
        // swing does not drift as it repeats.
        decoration->runAction(
            RepeatForever::create(Sequence::create(RotateTo::create(2, 20), RotateTo::create(2, -20))));
        addChild(decoration, 10);
    }

    leftItem = menus::frameButton("mainlayer/leftArrow.png", "mainlayer/leftArrow_pressed.png",
                                  [this](Node* sender) { leftBtn(sender); });
    // Level with the cards, on every screen shape.
    addChild(menus::menuWith(leftItem, {o.x + 100, o.y + H / 2}), 11);
    rightItem = menus::frameButton("mainlayer/rightArrow.png", "mainlayer/rightArrow_pressed.png",
                                   [this](Node* sender) { rightBtn(sender); });
    addChild(menus::menuWith(rightItem, {o.x + W - 100, o.y + H / 2}), 11);

    MenuItemSprite* home =
        menus::frameButton("mainlayer/home.png", "mainlayer/home.png", [this](Node* sender) { menuBack(sender); });
    addChild(menus::menuWith(home, {o.x + 41, o.y + H - 40}), 3);
    MenuItemSprite* help =
        menus::frameButton("mainlayer/gu_btn_readme.png", "", [this](Node* sender) { menuHelp(sender); });
    addChild(menus::menuWith(help, {o.x + W - 41, o.y + H - 40}), 4);

    // Comes after the page and the dot bases are set; showArrows, next, needs both arrow items
    // made.
    initExtra();
    showArrows();
    return true;
}

// Page 1 is at 0 and each later page one screen further left: with a width of 800, page 3 gives
// -1600.
Vec2 LayerThemeSelect::pageOffset() const { return {-visibleSize.width * (page - 1), 0}; }

void LayerThemeSelect::initExtra()
{
    for (int i = 0; i < kThemeCards; ++i) {
        Sprite* dot = menus::frameSprite("mainlayer/graypoint.png");
        // The extra 10 px per dot widens the 14 px step of the bases to 24, so the grey dots stand
        // at -49, -25, -1 and so on from the middle.
        dot->setPosition(pointBase[i] + Vec2(10.0f * i, 30));
        addChild(dot, 2);
    }
    whitePoint = menus::frameSprite("mainlayer/whitepoint.png");
    addChild(whitePoint, 3);
    updateWhitePoint();
}

// The white dot sits 2 points right of the current page's grey one. A page outside the cards
// (the current theme is a later one) leaves it on the nearest card.
void LayerThemeSelect::updateWhitePoint()
{
    // Clamped because it indexes `pointBase`: a page past the cards would pick a place with no
    // grey dot.
    const int shown = std::clamp(page, 1, kThemeCards);
    // For page 2 the base is -35 from the middle and the addition 12, giving -23, beside the grey
    // dot at -25.
    whitePoint->setPosition(pointBase[shown - 1] + Vec2(10.0f * shown - 8, 30));
}

// Moves one page by the sign of `dx`: negative, a swipe to the left, goes on and anything else
// goes back. The arrows call it with 1 and -1 in place of a distance.
void LayerThemeSelect::adjustView(float dx)
{
    page += dx < 0 ? 1 : -1;
    // When the step leaves the cards, the page goes back to the end it passed. The white dot needs
    // no move then, as it already stands on that end.
    if (page >= 1 && page <= kThemeCards)
        updateWhitePoint();
    else
        page = page > kThemeCards ? kThemeCards : 1;
    // Scrolls even if the page did not change, which brings a strip dragged past its end back into
    // place.
    scrollView->setContentOffset(pageOffset(), true);
    showArrows();
    Trace::write(TraceEvent("theme-page").add("page", page));
}

// Glides to the page already chosen without changing it; the time argument is unused.
void LayerThemeSelect::adjustViewBack(float) { scrollView->setContentOffset(pageOffset(), true); }

void LayerThemeSelect::leftBtn(Node*) { adjustView(1); }

void LayerThemeSelect::rightBtn(Node*) { adjustView(-1); }

// As on map select, each arrow points the way it pages and goes at its end of the strip.
void LayerThemeSelect::showArrows()
{
    // Clamped like the dot, so a current theme beyond the cards shows the left arrow and hides the
    // right one, as on the last card.
    const int shown = std::clamp(page, 1, kThemeCards);
    leftItem->setVisible(shown > 1);
    rightItem->setVisible(shown < kThemeCards);
}

// Enters the theme of the page in view. A locked theme leaves only a trace, and the screen stays
// as it is.
void LayerThemeSelect::menuBegin()
{
    GameGlobal& global = GameGlobal::sharedGlobal();
    if (!global.isPassTheme(page)) {
        Trace::write(TraceEvent("theme-locked").add("theme", page));
        return;
    }
    // Another theme's map select opens on its first map; the current theme's keeps its map.
    if (page != global.getCurrentTheme()) global.resetCurrentLevel();
    // Set after the comparison above: the other way round the two themes would be equal and the
    // level would never be reset. It also comes before the map select is made, which shows the
    // current theme's maps.
    global.setCurrentTheme(page);
    menus::replaceSceneWithFade(menus::createMapSelectScene());
}

void LayerThemeSelect::menuBack(Node*)
{
    menus::playSelectSound();
    menus::replaceSceneWithFade(menus::createWelcomeScene());
}

void LayerThemeSelect::menuHelp(Node*)
{
    menus::playSelectSound();
    // The help comes back here, where the player opened it.
    menus::replaceSceneWithFade(menus::createHelpScene(LayerHelp::kModeThemeSelect));
}

void LayerThemeSelect::onEnter()
{
    Layer::onEnter();
    Director* director = Director::getInstance();
    director->getTouchDispatcher().addTargetedHandler(this, 1, false);
    director->getKeypadDispatcher().addHandler(this);
    // Asked for on each entry, since the help, which returns here, hides the banner when it opens.
    korvanel::TivBridge::showBanner();
    adjustViewBack(0);
}

// Takes out both handlers added in onEnter, so that no touch or key reaches the screen after it
// has left.
void LayerThemeSelect::onExit()
{
    Director* director = Director::getInstance();
    director->getTouchDispatcher().removeHandler(this);
    director->getKeypadDispatcher().removeHandler(this);
    Layer::onExit();
}

bool LayerThemeSelect::onTouchBegan(Touch& touch)
{
    swipe.begin(touch.getLocation());
    return true;
}

void LayerThemeSelect::onTouchMoved(Touch& touch)
{
    const float dx = swipe.move(touch.getLocation());
    // Adds the finger's latest step to the offset without animation; the lift then decides whether
    // the page turns.
    scrollView->setContentOffset(scrollView->getContentOffset() + Vec2(dx, 0), false);
}

void LayerThemeSelect::onTouchEnded(Touch& touch)
{
    switch (swipe.lift(touch.getLocation())) {
    // A tap counts anywhere on the layer, not just on the card: it enters the page in view.
    case menus::PageSwipe::Lift::TAP:
        menus::playSelectSound();
        menuBegin();
        break;
    case menus::PageSwipe::Lift::TURN:
        menus::playSlideSound();
        adjustView(swipe.distanceX(touch.getLocation()));
        break;
    case menus::PageSwipe::Lift::NONE: break;
    }
}

void LayerThemeSelect::onTouchCancelled(Touch& touch)
{
    // A cancelled touch may still turn the page, without the slide sound, but it never counts as a
    // tap and so cannot enter a theme.
    if (swipe.turnsOnCancel(touch.getLocation())) adjustView(swipe.distanceX(touch.getLocation()));
}

void LayerThemeSelect::keyBackClicked()
{
    menus::playSelectSound();
    // Leads to the main menu like the home button, but through a half-second progress transition
    // in place of the fade.
    Director::getInstance()->replaceScene(TransitionProgressOutIn::create(0.5f, menus::createWelcomeScene()));
}
