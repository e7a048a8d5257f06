// Building the sell shop, turning its pages and selling collection items for gold.
#include "screens/shop/LayerShopSellBonus.h"

#include "data/GameGlobal.h"
#include "data/ShopLedger.h"
#include "framework/TivScrollView.h"
#include "framework/TivUserDefaultManager.h"
#include "platform/actions/Actions.h"
#include "platform/base/Ref.h"
#include "platform/scene/Director.h"
#include "platform/scene/Layer.h"
#include "platform/sprites/Sprite.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemSprite.h"
#include "presentation/TivNumber2.h"
#include "screens/battle/DialogKit.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/RefusalNote.h"
#include "screens/shop/SelectBonusItem.h"
#include "screens/shop/ShopHost.h"

#include <algorithm>
#include <cmath>
#include <string>

using namespace platform;

namespace {

// Keeps one choice, page and slot, both counted from 1, and derives from it the price, the item
// number, the scroll offset and the sell button. A slot tap goes through btnbtnFun, an arrow or a
// swipe through adjustView; both change the choice first and then have createSellBtn rebuild the
// button and the description. sellFun leaves the exchange of item for gold to ShopLedger and
// refreshes the display only when that succeeds. The panel follows swipes itself, registered with
// the touch dispatcher from onEnter to onExit.
constexpr int kPrices[4][5] = {{3, 2, 3, 1, 1}, {1, 1, 2, 1, 1}, {1, 2, 1, 1, 3}, {2, 3, 1, 1, 1}};
constexpr float kHighlightX[5] = {248, 351, 453, 555, 657};
constexpr float kSlotX[5] = {244, 346, 449, 550, 653};
constexpr int kCardTag = 1000;

korvanel::TivUserDefaultManager* store() { return korvanel::TivUserDefaultManager::sharedTivUserDefaultManager(); }

}  // namespace

LayerShopSellBonus* LayerShopSellBonus::create(int mode, ShopHost* host)
{
    return makeAutoreleased<LayerShopSellBonus>(mode, host);
}

// Page and slot count from 1, the table from 0: page 3, slot 5 reads kPrices[2][4], which is 3.
// The check keeps other values from reading outside the table.
int LayerShopSellBonus::priceOf(int cardPage, int cardSlot)
{
    if (cardPage < 1 || cardPage > kPages || cardSlot < 1 || cardSlot > kSlots) return 0;
    return kPrices[cardPage - 1][cardSlot - 1];
}

bool LayerShopSellBonus::init(int shopMode, ShopHost* shopHost)
{
    if (!TivBaseLayer::init()) return false;
    mode = shopMode;
    host = shopHost;
    const float W = visibleSize.width;

    Sprite* board = menus::fileSprite("shop/shopBg1.png");
    board->setPosition(448, 222);
    addChild(board, 0);
    Sprite* title = menus::fileSprite("shop/sellbg1.png");
    title->setPosition(443, 438);
    addChild(title, 5);

    highlight = menus::fileSprite("shop/lightSprite.png");
    highlight->setPosition(kHighlightX[0], 382);
    // Over the cards, which would hide it.
    addChild(highlight, 3);
    highlight->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(0.8f, 0.95f), ScaleTo::create(0.8f, 1.05f))));
    highlight->runAction(RepeatForever::create(Sequence::create(FadeIn::create(0.8f), FadeOut::create(0.8f))));

    content = Layer::create();
    content->setContentSize({kPages * W, visibleSize.height});
    for (int p = 1; p <= kPages; ++p) {
        SelectBonusItem* card = SelectBonusItem::create(p);
        // The card sits in the middle of its own page: with W at 800, card 2 stands at x 1200.
        card->setPosition((p - 0.5f) * W, 345);
        content->addChild(card, 4, kCardTag + p);
    }
    scroll = korvanel::TivScrollView::create(visibleSize, content);
    scroll->setDirection(ScrollViewDirection::HORIZONTAL);
    // The scroll view's own dragging is off, since the touch methods below move it and choose the
    // page it rests on.
    scroll->setTouchEnabled(false);
    scroll->setDelegate(this);
    scroll->setContentOffset(offsetOfPage());
    addChild(scroll, 2);

    auto button = [this](const char* normal, const char* pressed, Vec2 at, int z,
                         void (LayerShopSellBonus::*h)(Node*)) {
        MenuItemSprite* item = menus::fileButton(normal, pressed, [this, h](Node* sender) { (this->*h)(sender); });
        addChild(dialogs::overBlocker(menus::menuWith(item, at)), z);
        return item;
    };
    // The handlers are named for the way the cards move, not for the button's side: the left arrow
    // sends the cards right, back to the previous page.
    button("shop/bonusLeftBtn1.png", "shop/bonusLeftBtn1.png", {160, 345}, 11, &LayerShopSellBonus::rightBtn);
    button("shop/bonusRightBtn1.png", "shop/bonusRightBtn2.png", {734, 345}, 11, &LayerShopSellBonus::leftBtn);
    button("shop/shopCloseBtn1.png", "shop/shopCloseBtn2.png", {774, 426}, 5, &LayerShopSellBonus::closeFun);
    // These buttons stay put while the cards scroll beneath, so one set serves all the pages; the
    // tags 101 to 105 carry the slot to btnbtnFun.
    for (int s = 1; s <= kSlots; ++s) {
        MenuItemSprite* item =
            button("shop/btnbtn.png", "shop/btnbtn.png", {kSlotX[s - 1], 344}, 5, &LayerShopSellBonus::btnbtnFun);
        item->setTag(100 + s);
    }
    gold = TivNumber2::create(store()->getCurrentGold(false), 16, 18, 22, 1);
    gold->setPosition(108, 426);
    addChild(menus::goldIcon({86, 438}), 5);
    addChild(gold, 5);
    createSellBtn(priceOf(page, slot));
    return true;
}

// The content is pushed left by one visible width for each page before the current one: at width
// 800 and origin 0, page 3 gives -1600.
Vec2 LayerShopSellBonus::offsetOfPage() const { return {visibleOrigin.x - (page - 1) * visibleSize.width, 0}; }

SelectBonusItem* LayerShopSellBonus::getCard(int cardPage) const
{
    return static_cast<SelectBonusItem*>(content->getChildByTag(kCardTag + cardPage));
}

// `price` only picks the button's picture; sellFun works the price out again from page and slot,
// so both must be set before this call. A new price in the table needs its own pair of pictures:
// price 3 loads shop/sell3Btn1.png and shop/sell3Btn2.png.
void LayerShopSellBonus::createSellBtn(int price)
{
    if (sellMenu) removeChild(sellMenu);
    if (description) removeChild(description);
    const std::string name = "shop/sell" + std::to_string(price) + "Btn";
    MenuItemSprite* sell = menus::fileButton(name + "1.png", name + "2.png", [this](Node* sender) { sellFun(sender); });
    sellMenu = dialogs::overBlocker(menus::menuWith(sell, {548, 64}));
    addChild(sellMenu, 11);
    sellButton = sell;
    dimSellButton();
    // Page and slot stand side by side in the name: page 2, slot 4 gives shop/bonusbg24.png.
    description = menus::fileSprite("shop/bonusbg" + std::to_string(page) + std::to_string(slot) + ".png");
    description->setPosition(456, 173);
    addChild(description, 0);
}

void LayerShopSellBonus::btnbtnFun(Node* sender)
{
    // A null sender becomes 0 and fails the range check below, so slot stays within 1..kSlots, as
    // the highlight table needs.
    const int chosen = sender ? sender->getTag() - 100 : 0;
    if (chosen < 1 || chosen > kSlots) return;
    slot = chosen;
    highlight->setPosition(kHighlightX[slot - 1], 382);
    createSellBtn(priceOf(page, slot));
}

// Only the sign of dx counts: negative means the next page, as when a finger drags the cards left.
// The clamp holds the ends, so a swipe past page 4 stays there and the cards glide back into
// place.
void LayerShopSellBonus::adjustView(float dx)
{
    page = std::clamp(dx < 0 ? page + 1 : page - 1, 1, kPages);
    scroll->setContentOffset(offsetOfPage(), true);
    createSellBtn(priceOf(page, slot));
}

void LayerShopSellBonus::leftBtn(Node*) { adjustView(-1); }

void LayerShopSellBonus::rightBtn(Node*) { adjustView(1); }

void LayerShopSellBonus::dimSellButton()
{
    // Items are numbered from 0 through the pages: page 3, slot 2 is 5 * 2 + 1 = 11.
    const int item = 5 * (page - 1) + (slot - 1);
    menus::setDimmed(sellButton, GameGlobal::sharedGlobal().getCollectItemNums(item) < 1);
}

void LayerShopSellBonus::sellFun(Node* sender)
{
    const int price = priceOf(page, slot);
    const int item = 5 * (page - 1) + (slot - 1);
    // A dimmed button can still be tapped, so the stock is checked again here and the player gets
    // the reason.
    if (GameGlobal::sharedGlobal().getCollectItemNums(item) < 1) {
        Trace::write(TraceEvent("sale-refused").add("item", item));
        if (sender) feedback::refuse(texts::TextId::NONE_TO_SELL, sender->convertToWorldSpaceAR({0, 0}));
        return;
    }
    // The ledger goes first: on an outcome other than DONE, the card and the gold display stay as
    // they were.
    if (ShopLedger::sellItem(GameGlobal::sharedGlobal(), item, price) != ShopLedger::Outcome::DONE) return;
    getCard(page)->sellBounsnumber(slot, page, 1);
    showGold();
    Trace::write(
        TraceEvent("item-sold").add("item", item).add("price", price).add("gold", store()->getCurrentGold(false)));
}

void LayerShopSellBonus::showGold()
{
    gold->setNumberWithAnimation(store()->getCurrentGold(false));
    // The sale may have taken the last item, so the button is judged again.
    dimSellButton();
}

void LayerShopSellBonus::closeFun(Node*)
{
    menus::playSelectSound();
    if (host) host->closeShopSellBonus();
}

void LayerShopSellBonus::onEnter()
{
    TivBaseLayer::onEnter();
    Director::getInstance()->getTouchDispatcher().addTargetedHandler(this, 0, false);
}

void LayerShopSellBonus::onExit()
{
    Director::getInstance()->getTouchDispatcher().removeHandler(this);
    TivBaseLayer::onExit();
}

bool LayerShopSellBonus::onTouchBegan(Touch& touch)
{
    // Only while the panel is slid in: a waiting or closed shop turns no page.
    if (std::fabs(getPosition().y) > 1 || !isVisible()) return false;
    touchStart = touch.getLocation();
    return true;
}

void LayerShopSellBonus::onTouchMoved(Touch& touch)
{
    const Vec2 offset = scroll->getContentOffset();
    scroll->setContentOffset({offset.x + touch.getDelta().x, offset.y});
}

void LayerShopSellBonus::onTouchEnded(Touch& touch)
{
    const Vec2 delta = touch.getLocation() - touchStart;
    // A drag of 20 or less is no page turn: 25 to the left goes on a page, 15 glides back to where
    // the page rests.
    if (std::fabs(delta.x) > 20) {
        menus::playSlideSound();
        adjustView(delta.x);
    } else {
        scroll->setContentOffset(offsetOfPage(), true);
    }
}

// Settles the cards as onTouchEnded does, but without the slide sound; otherwise a broken-off drag
// would leave them between two pages.
void LayerShopSellBonus::onTouchCancelled(Touch& touch)
{
    const Vec2 delta = touch.getLocation() - touchStart;
    if (std::fabs(delta.x) > 20)
        adjustView(delta.x);
    else
        scroll->setContentOffset(offsetOfPage(), true);
}
