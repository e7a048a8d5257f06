// The prop shop and the collection sell shop: buying with gold and refusing without, the count
// displays, the selection, selling items, the page turn, and the overlay over the main menu.
#include "screens/shop/LayerShoppingItem.h"

#include "screens/support/MenuFixture.h"

#include "data/GameGlobal.h"
#include "platform/scene/Layer.h"
#include "presentation/TivNumber2.h"
#include "screens/menus/LayerWelcome.h"
#include "screens/shop/LayerShopSellBonus.h"
#include "screens/shop/SelectBonusItem.h"
#include "screens/shop/ShopHost.h"
#include "screens/shop/ShopOverlay.h"

namespace {

using testsupport::MenuFixture;

// Checks the prop shop, the sell shop and the overlay that holds them, by calling handlers with
// tagged nodes and by tapping the screen where the buttons stand. Gold, prop counts and collected
// items are stored outside the shops, so a test sets them before it builds a shop and reads them
// back after each purchase or sale. This host only counts what the shops ask of it, which lets
// them be tested alone; the last tests use the real menu and overlay instead.
struct RecordingHost : ShopHost {
    int toSell = 0, fromSell = 0, closed = 0;
    void goShopSellBonus() override { ++toSell; }
    void closeShopSellBonus() override { ++fromSell; }
    void closeShopLayerItem() override { ++closed; }
};

class ShopTest : public MenuFixture {
protected:
    LayerShoppingItem* propShop()
    {
        LayerShoppingItem* shop = LayerShoppingItem::create(2, &host);
        show(shop);
        return shop;
    }
    // The shop handlers tell by the sender's tag which item was pressed, so a bare layer with that
    // tag stands in for the button.
    static platform::Node* tagged(int tag)
    {
        platform::Node* node = platform::Layer::create();
        node->setTag(tag);
        return node;
    }
    RecordingHost host;
};

TEST_F(ShopTest, ExactGoldBuysABombAndTheNextTapIsRefused)
{
    // Prop 4 costs 60, so the first purchase empties the purse and the second finds nothing to pay
    // with.
    setGold(60);
    LayerShoppingItem::saveCount(4, 2);
    LayerShoppingItem* shop = propShop();
    shop->buyProp(tagged(205));
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(LayerShoppingItem::countOf(4), 3);
    shop->buyProp(tagged(205));
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(LayerShoppingItem::countOf(4), 3);
    EXPECT_EQ(traced("prop-refused").size(), 1u);
}

TEST_F(ShopTest, EachPropCostsItsPrice)
{
    const int prices[5] = {10, 25, 35, 50, 60};
    for (int i = 0; i < 5; ++i) {
        setGold(100);
        LayerShoppingItem* shop = propShop();
        // Buy tags start at 201: for i = 2, tag 203 buys the prop that costs 35 and leaves 65 of
        // the 100.
        shop->buyProp(tagged(201 + i));
        EXPECT_EQ(gold(), 100 - prices[i]) << LayerShoppingItem::kProps[i].name;
    }
}

TEST_F(ShopTest, ACountGoingFromNineToTenMovesSevenPixelsLeft)
{
    setGold(100);
    // Saved before the shop is built, so that its number starts out with one digit and gives the
    // position to compare with.
    LayerShoppingItem::saveCount(0, 9);
    LayerShoppingItem* shop = propShop();
    const float nine = shop->getCountNumber(0)->getPosition().x;
    shop->buyProp(tagged(201));
    EXPECT_EQ(shop->getCountNumber(0)->getPosition().x, nine - 7);
    EXPECT_EQ(shop->getCountNumber(0)->getCurrentNumber(), 10);
}

TEST_F(ShopTest, SelectingTheTornadoMakesTheBuyButtonBuyATornado)
{
    setGold(100);
    LayerShoppingItem::saveCount(3, 0);
    LayerShoppingItem::saveCount(0, 0);
    LayerShoppingItem* shop = propShop();
    // Selection tags start at 101, so 104 selects prop 3, while the buy tags start at 201.
    shop->shopDesc(tagged(104));
    EXPECT_EQ(shop->getSelected(), 3);
    EXPECT_EQ(shop->getHighlight()->getPosition().x, 556);
    shop->shopDesc(tagged(99));  // no such prop: the selection stays
    EXPECT_EQ(shop->getSelected(), 3);
    // The buy button takes the selected prop: the tornado's count rises to 1 and its price of 50
    // leaves half the gold, while prop 0 stays at none.
    tap({667, 60});
    EXPECT_EQ(LayerShoppingItem::countOf(3), 1);
    EXPECT_EQ(LayerShoppingItem::countOf(0), 0);
    EXPECT_EQ(gold(), 50);
}

TEST_F(ShopTest, TheShopsButtonsAskTheirHost)
{
    LayerShoppingItem* shop = propShop();
    tap({790, 427});
    tap({467, 60});
    EXPECT_EQ(host.closed, 1);
    EXPECT_EQ(host.toSell, 1);
    // The sell shop gets the same host, but its close button asks for the way back to the prop
    // shop, so it is counted in fromSell and not in closed.
    LayerShopSellBonus* sell = LayerShopSellBonus::create(2, &host);
    show(sell);
    tap({774, 426});
    EXPECT_EQ(host.fromSell, 1);
    (void)shop;
}

TEST_F(ShopTest, SellingPaysTheItemsPriceAndStopsAtTheLastOne)
{
    GameGlobal& global = GameGlobal::sharedGlobal();
    struct Case {
        int page, slot, price;
    };
    for (const Case c : {Case{3, 5, 3}, Case{2, 1, 1}, Case{1, 1, 3}}) {
        // Pages and slots count from 1, items from 0, with five to a page: page 3, slot 5 is item
        // 14, and page 2, slot 1 is item 5.
        const int item = 5 * (c.page - 1) + (c.slot - 1);
        global.setCollectItemNums(item, 1);
        setGold(0);
        LayerShopSellBonus* sell = LayerShopSellBonus::create(2, &host);
        show(sell);
        // leftBtn() goes to the next page, so page 3 takes two presses from page 1.
        for (int p = 1; p < c.page; ++p) sell->leftBtn(nullptr);
        sell->btnbtnFun(tagged(100 + c.slot));
        ASSERT_EQ(sell->getPage(), c.page);
        sell->sellFun(nullptr);
        EXPECT_EQ(gold(), c.price);
        EXPECT_EQ(global.getCollectItemNums(item), 0);
        // The count is now zero, so a second sale must leave the gold as it was.
        sell->sellFun(nullptr);
        EXPECT_EQ(gold(), c.price) << "none left: no gold";
    }
}

TEST_F(ShopTest, TurningThePageKeepsTheSlotAndStaysWithinTheFourPages)
{
    LayerShopSellBonus* sell = LayerShopSellBonus::create(2, &host);
    show(sell);
    sell->btnbtnFun(tagged(103));
    // Slot 3 sells for 3 on page 1 and for 2 on page 2, so the price shows that the slot was kept
    // while the page changed.
    EXPECT_EQ(LayerShopSellBonus::priceOf(sell->getPage(), sell->getSlot()), 3);
    sell->leftBtn(nullptr);
    EXPECT_EQ(sell->getSlot(), 3);
    EXPECT_EQ(LayerShopSellBonus::priceOf(sell->getPage(), sell->getSlot()), 2);
    // Five presses from page 2 would lead to page 7 but stop at 4; the six back from there stop at
    // 1.
    for (int i = 0; i < 5; ++i) sell->leftBtn(nullptr);
    EXPECT_EQ(sell->getPage(), 4);
    for (int i = 0; i < 6; ++i) sell->rightBtn(nullptr);
    EXPECT_EQ(sell->getPage(), 1);
    // A swipe turns the page as the buttons do.
    swipe({600, 300}, {400, 300});
    EXPECT_EQ(sell->getPage(), 2);
}

TEST_F(ShopTest, ASaleFromTenToNineMovesTheCountToItsOneDigitPlace)
{
    // This is item 7. Ten of it give a two-digit number, which stands 7 points further left than a
    // single digit: 260 against 267.
    GameGlobal::sharedGlobal().setCollectItemNums(5 * 1 + 2, 10);  // page 2, slot 3
    LayerShopSellBonus* sell = LayerShopSellBonus::create(2, &host);
    show(sell);
    sell->leftBtn(nullptr);
    sell->btnbtnFun(tagged(103));
    EXPECT_EQ(sell->getCard(2)->getCountNumber(3)->getPosition().x, 260);
    sell->sellFun(nullptr);
    EXPECT_EQ(sell->getCard(2)->getCountNumber(3)->getPosition().x, 267);
}

TEST_F(ShopTest, TheMainMenusShopOpensOverItAndClosesAgain)
{
    LayerWelcome* menu = LayerWelcome::create();
    show(menu);
    menu->createShopLayerItem();
    menu->createShopLayerItem();  // a second press while open opens nothing more
    // Gives the overlay time to come in before the taps below.
    step(20);
    ASSERT_EQ(traced("shop-opened").size(), 1u);
    // The menu's own buttons are covered: its play button does not lead on.
    tap({187, 282});
    EXPECT_EQ(runningSceneName(), "LayerWelcome");
    tap({790, 427});  // close
    // The closing must be over before the menu's play button can be reached again; the same tap
    // that did nothing above now leads on.
    step(30);
    EXPECT_EQ(traced("shop-closed").size(), 1u);
    tap({187, 282});
    EXPECT_EQ(runningSceneName(), "LayerThemeSelect");
}

TEST_F(ShopTest, AClosedSellShopTurnsNoPageOnSwipes)
{
    ShopOverlay* overlay = ShopOverlay::create(1, {});
    show(overlay);
    step(20);
    // A swipe of 200 points turns the page of an open sell shop, so these 300 would be enough if
    // it were listening.
    swipe({600, 300}, {300, 300});
    EXPECT_EQ(overlay->getSellShop()->getPage(), 1) << "it waits below, off screen";
}

}  // namespace
