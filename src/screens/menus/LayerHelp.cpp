// Building the help's three tabs, switching them and paging them.
#include "screens/menus/LayerHelp.h"

#include "data/GameGlobal.h"
#include "framework/TivBridge.h"
#include "framework/TivScrollView.h"
#include "platform/base/Ref.h"
#include "platform/scene/Director.h"
#include "platform/sprites/Sprite.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/sprites/SpriteFrameCache.h"
#include "platform/sprites/TextureCache.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemSprite.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/MenuScenes.h"

#include <algorithm>

using namespace platform;

namespace {

// Pages per tab: four of how to play, four of enemies, eighteen turrets three to a page.
constexpr int kIntroducePages = 4;
constexpr int kTurretPictures = 18;
constexpr int kTurretsPerPage = 3;
// Eighteen cards at three to a page make 6 pages. The division drops a remainder, so the picture
// count has to stay a multiple of three or the last cards would lie beyond the strip's width.
constexpr int kTurretPages = kTurretPictures / kTurretsPerPage;

// The pictures stand below the row of tab titles (its lower edge 110 under the visible top). A
// screen wider than the design shows less of its height: there a picture that would reach up into
// the titles shrinks and moves down until it fits between them and the bottom, its top kept
// where the titles end.
// `bottom` is what stays clear at the bottom: the turret cards reach the corner of the home
// button, the pages between do not.
constexpr float kTitlesReach = 110;
constexpr float kPageBottom = 8;
constexpr float kCardBottom = 70;

// `y` is the wanted middle of the picture, in the strip's space. With 403 px visible the limit is
// 403 - 110 = 293. A 300 px picture at y 181.5 would reach 331.5, so it shrinks to (293 - 8) / 300
// = 0.95 and its middle moves to 150.5: it then spans 8 to 293. A picture that stays under the
// limit keeps its full size and place.
void placeBelowTitles(Sprite* picture, float x, float y, float visibleHeight, float bottom)
{
    const float height = picture->getContentSize().height;
    const float limit = visibleHeight - kTitlesReach;
    float scale = 1;
    if (y + height / 2 > limit) {
        // Capped at 1, so a picture short enough for the room only moves down and is never
        // enlarged.
        scale = std::min(1.0f, (limit - bottom) / height);
        y = limit - height * scale / 2;
    }
    picture->setScale(scale);
    picture->setPosition(x, y);
}

}  // namespace

LayerHelp* LayerHelp::create(int mode) { return makeAutoreleased<LayerHelp>(mode); }

bool LayerHelp::init(int helpMode)
{
    if (!TivBaseLayer::init()) return false;
    mode = helpMode;
    const float W = visibleSize.width, H = visibleSize.height;
    const Vec2 o = visibleOrigin;
    // Frames are found by name in the cache, so the atlas goes in before the loop below asks for
    // the numbered turret cards.
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("turret/turretHelp.plist");

    Sprite* background = menus::frameSprite("mainlayer/themebg.png");
    background->setPosition(visibleCenter);
    addChild(background, 0);

    // Just the first tab starts visible, which has to agree with `currentTab` starting at 0.
    const struct {
        int z;
        bool visible;
    } layout[kTabs] = {{6, true}, {6, false}, {7, false}};
    for (int tab = 0; tab < kTabs; ++tab) {
        Layer* pages = Layer::create();
        if (tab < 2) {
            const char* pattern = tab == 0 ? "help/helpintroduce" : "help/enemyintroduce";
            const float y = tab == 0 ? H / 2 - 20 : H / 2 - 50;
            for (int i = 1; i <= kIntroducePages; ++i) {
                Sprite* picture =
                    menus::fileSprite(GameGlobal::crossPlatformString(pattern + std::to_string(i) + ".png"));
                // The middle of page i: with W = 800 the four pictures stand at 400, 1200, 2000
                // and 2800. The visible origin is left out here because the scroll view itself is
                // placed at it.
                placeBelowTitles(picture, (i - 0.5f) * W, y, H, kPageBottom);
                pages->addChild(picture);
            }
            pages->setContentSize({kIntroducePages * W, H});
        } else {
            for (int i = 1; i <= kTurretPictures; ++i) {
                Sprite* picture = menus::frameSprite(std::to_string(i) + ".png");
                // Cards are a third of a page apart: with W = 900 the first three stand at 150,
                // 450 and 750, and the fourth, at 1050, begins page 2.
                placeBelowTitles(picture, (i - 0.5f) * W / kTurretsPerPage, H / 2, H, kCardBottom);
                pages->addChild(picture);
            }
            pages->setContentSize({kTurretPages * W, H});
        }
        korvanel::TivScrollView* view = korvanel::TivScrollView::create(visibleSize, pages);
        view->setDirection(ScrollViewDirection::HORIZONTAL);
        // The layer drags the strip itself in onTouchMoved and snaps it to a page in adjustView,
        // so the view's own scrolling stays off.
        view->setTouchEnabled(false);
        view->setPosition(o);
        view->setDelegate(this);
        view->setVisible(layout[tab].visible);
        addChild(view, layout[tab].z);
        tabViews[tab] = view;
    }
    // Past the loop `pages` is the member again, not the loop's layer of that name: pages[0] is
    // the first tab's page number, counted from 1.
    tabViews[0]->setContentOffset(offsetForPage(pages[0]), false);

    // Each title is the 390 × 89 rectangle at the corner of its picture.
    for (int tab = 0; tab < kTabs; ++tab) {
        const std::string file = "help/titlepanel" + std::to_string(tab + 1) + ".png";
        if (Texture* texture = TextureCache::getInstance()->addImage(file))
            titleFrames[tab] = SpriteFrame::create(texture, Rect(0, 0, 390, 89));
    }
    // A title picture that did not load leaves its frame null. An empty sprite then stands in, so
    // that switchToTab has a title to give a later frame to.
    title = titleFrames[0] ? Sprite::createWithSpriteFrame(titleFrames[0].get()) : Sprite::create();
    title->setPosition(visibleCenter.x, o.y + H - 70);
    addChild(title, 3);

    // Both buttons run menuBackMain, which picks the way out by mode; just the picture differs.
    MenuItemSprite* back = mode == kModeBattle ? menus::fileButton("help/helpbackbtn1.png", "help/helpbackbtn2.png",
                                                                   [this](Node* sender) { menuBackMain(sender); })
                                               : menus::fileButton("help/homeBtn.png", "help/homeBtnPressed.png",
                                                                   [this](Node* sender) { menuBackMain(sender); });
    back->setPosition(o.x + 50, o.y + 35);
    Menu* menu = Menu::create({back});
    menu->setPosition(0, 0);
    const MenuItem::Callback tabHandlers[kTabs] = {[this](Node* sender) { menuBack1(sender); },
                                                   [this](Node* sender) { menuBack2(sender); },
                                                   [this](Node* sender) { menuBack3(sender); }};
    for (int tab = 0; tab < kTabs; ++tab) {
        MenuItemSprite* item = menus::fileButton("help/titlebtnbg.png", "help/titlebtnbg.png", tabHandlers[tab]);
        // The tab buttons stand 120 px apart around the middle, at -120, 0 and +120.
        item->setPosition(o.x + W / 2 + 120 * (tab - 1), o.y + H - 70);
        menu->addChild(item);
    }
    addChild(menu, 10);
    showPageDots();
    return true;
}

// Pages count from 1 and the strip moves left to show later ones: with a width of 800, page 3
// needs an offset of -1600.
Vec2 LayerHelp::offsetForPage(int page) const { return {-visibleSize.width * (page - 1), 0}; }

int LayerHelp::getPageCount(int tab) const { return tab == 2 ? kTurretPages : kIntroducePages; }

// Builds the row anew on each call from `currentTab` and `pages`, so callers must update both
// first.
void LayerHelp::showPageDots()
{
    if (pageDots) pageDots->removeFromParent();
    // The holder is made even for a tab without dots, so `pageDots` points to a live node, perhaps
    // an empty one, after each call.
    pageDots = Node::create();
    addChild(pageDots, 11);
    // The guide's and the enemies' pages carry their own row of dots in their pictures.
    if (currentTab != 2) return;
    const int count = getPageCount(currentTab);
    // Between the home button and the right edge, low under the pictures.
    constexpr float kGap = 24;
    // Centres the row: six dots have five gaps, so the first stands 24 * 5 / 2 = 60 px left of the
    // middle and the last 60 px right.
    const float left = visibleCenter.x - kGap * static_cast<float>(count - 1) / 2;
    for (int page = 1; page <= count; ++page) {
        Sprite* dot = menus::frameSprite(page == pages[currentTab] ? "mainlayer/whitepoint.png" : "mainlayer/graypoint.png");
        dot->setScale(page == pages[currentTab] ? 1.3f : 1.0f);
        dot->setPosition(left + kGap * static_cast<float>(page - 1), visibleOrigin.y + 18);
        pageDots->addChild(dot);
    }
}

// Shows one tab's view and hides the others, which onTouchMoved relies on to drag the right strip.
// Choosing the tab already open also takes it back to its first page.
void LayerHelp::switchToTab(int tab)
{
    menus::playSelectSound();
    // Without a frame for this tab the title keeps the picture it had.
    if (titleFrames[tab]) title->setSpriteFrame(titleFrames[tab].get());
    for (int other = 0; other < kTabs; ++other) tabViews[other]->setVisible(other == tab);
    currentTab = tab;
    // A tab opens on its first page, whatever page it was left on.
    pages[tab] = 1;
    // Jumps without animation, so the tab does not visibly scroll back from the page it was left
    // on.
    tabViews[tab]->setContentOffset(offsetForPage(1), false);
    showPageDots();
    Trace::write(TraceEvent("help-tab").add("tab", tab));
}

void LayerHelp::menuBack1(Node*) { switchToTab(0); }

void LayerHelp::menuBack2(Node*) { switchToTab(1); }

void LayerHelp::menuBack3(Node*) { switchToTab(2); }

// Turns one page by the sign of `dx` alone: -40 goes to the next page, 40 to the previous one,
// however long the swipe.
void LayerHelp::adjustView(float dx)
{
    const int step = dx < 0 ? 1 : -1;
    // A reference, so the new number is stored in `pages` before showPageDots reads it.
    int& page = pages[currentTab];
    page = std::clamp(page + step, 1, getPageCount(currentTab));
    menus::playSlideSound();
    // Runs at the first and last page too, where the clamp leaves the number as it was: the strip
    // then glides back from where the finger dragged it.
    tabViews[currentTab]->setContentOffset(offsetForPage(page), true);
    showPageDots();
    Trace::write(TraceEvent("help-page").add("tab", currentTab).add("page", page));
}

void LayerHelp::menuBackMain(Node*)
{
    menus::playSelectSound();
    // In a battle the scene must stay, so the owner's callback removes the help. If none was set,
    // nothing beyond the sound happens.
    if (mode == kModeBattle) {
        if (removeHelpLayer_) removeHelpLayer_();
        // Returns at once, touching no member after the callback, which may have taken this layer
        // away.
        return;
    }
    menus::replaceSceneWithFade(mode == kModeThemeSelect ? menus::createThemeSelectScene() : menus::createWelcomeScene());
}

void LayerHelp::onEnter()
{
    TivBaseLayer::onEnter();
    Director* director = Director::getInstance();
    director->getTouchDispatcher().addTargetedHandler(this, 1, false);
    director->getKeypadDispatcher().addHandler(this);
    korvanel::TivBridge::hideBanner();
}

// Undoes the registrations of onEnter, so the dispatchers do not go on calling a layer that has
// left the scene.
void LayerHelp::onExit()
{
    Director* director = Director::getInstance();
    director->getTouchDispatcher().removeHandler(this);
    director->getKeypadDispatcher().removeHandler(this);
    TivBaseLayer::onExit();
}

bool LayerHelp::onTouchBegan(Touch& touch)
{
    swipe.begin(touch.getLocation());
    // Claims the touch wherever it lands, so that its moves and its end come here too.
    return true;
}

void LayerHelp::onTouchMoved(Touch& touch)
{
    const float dx = swipe.move(touch.getLocation());
    // Moves the visible strip by the finger's step since the last event, without animation, so
    // that it follows the finger.
    for (korvanel::TivScrollView* view : tabViews)
        if (view->isVisible()) view->setContentOffset(view->getContentOffset() + Vec2(dx, 0), false);
}

void LayerHelp::onTouchEnded(Touch& touch)
{
    // Only a page turn matters here; a tap on the help's pages does nothing.
    if (swipe.lift(touch.getLocation()) == menus::PageSwipe::Lift::TURN)
        adjustView(swipe.distanceX(touch.getLocation()));
}

// The sender may be null because menuBackMain does not use it.
void LayerHelp::keyBackClicked() { menuBackMain(nullptr); }
