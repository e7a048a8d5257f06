// Building the prop shop, choosing a prop and buying it with gold.
#include "screens/shop/LayerShoppingItem.h"

#include "data/PropInventory.h"
#include "data/ShopLedger.h"
#include "framework/TivAudioManager.h"
#include "framework/TivBridge.h"
#include "framework/TivUserDefaultManager.h"
#include "platform/actions/Actions.h"
#include "platform/base/Ref.h"
#include "platform/sprites/Sprite.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemSprite.h"
#include "presentation/TivNumber2.h"
#include "screens/battle/DialogKit.h"
#include "screens/menus/MenuKit.h"
#include "screens/menus/RefusalNote.h"
#include "screens/shop/ShopHost.h"

using namespace platform;

// Shows five props with their counts, keeps one of them selected and sells it for gold. A prop's
// place in this table is its index everywhere: in counts, countOf, saveCount, kindOf and
// `selected`, so a change of order must be made in all of them. A tap on a prop reaches shopDesc,
// which finds the row by buttonTag and rebuilds the description and the buy button; a tap on that
// button reaches buyProp, which finds the row by buyTag. ShopLedger carries out the purchase,
// after which the count and the gold are read back from the stores for display. Closing and the
// way to the sell shop are passed to the host.
const LayerShoppingItem::Prop LayerShoppingItem::kProps[5] = {
    {"blood", "shop/shopBlood1.png", 101, 230, 229, "shop/descBlood.png", "shop/buyPropbtn11.png",
     "shop/buyPropbtn12.png", 201, 10, 243, 236},
    {"attackspeed", "shop/shopAttackSpeed1.png", 102, 339, 338, "shop/descAttackSpeed.png", "shop/buyPropbtn21.png",
     "shop/buyPropbtn22.png", 202, 25, 353, 346},
    {"freeze", "shop/shopFreeze1.png", 103, 448, 447, "shop/descFreeze.png", "shop/buyPropbtn31.png",
     "shop/buyPropbtn32.png", 203, 35, 463, 456},
    {"tornado", "shop/shopTornado1.png", 104, 557, 556, "shop/descTornado.png", "shop/buyPropbtn41.png",
     "shop/buyPropbtn42.png", 204, 50, 573, 566},
    {"bomb", "shop/shopBomb1.png", 105, 666, 665, "shop/descBomb.png", "shop/buyPropbtn51.png", "shop/buyPropbtn52.png",
     205, 60, 683, 676},
};

namespace {

constexpr float kButtonY = 331;
constexpr float kHighlightY = 366;
constexpr float kCountY = 347;
const Vec2 kDescription{448, 165};
const Vec2 kBuyButton{667, 60};

void playCoin() { korvanel::TivAudioManager::sharedTivAudioManager()->playSound("music/coinsnd.mp3"); }

// The props in the shop's order.
PropKind kindOf(int index)
{
    // Has to match the rows of kProps, or a tap would buy a different prop from the one shown. The
    // index is not checked, so callers must keep it within 0..4.
    constexpr PropKind kinds[5] = {PropKind::BLOOD, PropKind::ATTACK_SPEED, PropKind::FREEZE, PropKind::TORNADO,
                                   PropKind::BOMB};
    return kinds[index];
}

}  // namespace

LayerShoppingItem* LayerShoppingItem::create(int mode, ShopHost* host)
{
    return makeAutoreleased<LayerShoppingItem>(mode, host);
}

int LayerShoppingItem::getCoins()
{
    return korvanel::TivUserDefaultManager::sharedTivUserDefaultManager()->getCurrentGold(false);
}

// Reads the inventory afresh on each call, so after a purchase it gives the new number. An index
// outside 0..4 counts as none.
int LayerShoppingItem::countOf(int index)
{
    PropInventory* props = PropInventory::sharedPropInventory();
    switch (index) {
    case 0: return props->getBloodNumber();
    case 1: return props->getAttackSpeedNumber();
    case 2: return props->getFreezeNumber();
    case 3: return props->getTornadoNumber();
    case 4: return props->getBombNumber();
    default: return 0;
    }
}

// Takes the same indexes as countOf; one outside 0..4 saves nothing. `count` is the new total, not
// an amount to add.
void LayerShoppingItem::saveCount(int index, int count)
{
    PropInventory* props = PropInventory::sharedPropInventory();
    switch (index) {
    case 0: props->saveBloodNumber(count); break;
    case 1: props->saveAttackSpeedNumber(count); break;
    case 2: props->saveFreezeNumber(count); break;
    case 3: props->saveToradoNumber(count); break;
    case 4: props->saveBombNumber(count); break;
    default: break;
    }
}

bool LayerShoppingItem::init(int shopMode, ShopHost* shopHost)
{
    if (!Layer::init()) return false;
    mode = shopMode;
    host = shopHost;

    Sprite* top = menus::fileSprite("shop/shopBg0.png");
    top->setPosition(448, 426);
    addChild(top, 4);
    Sprite* board = menus::fileSprite("shop/shopBg1.png");
    board->setPosition(448, 223);
    addChild(board, 0);

    highlight = menus::fileSprite("shop/lightSprite.png");
    highlight->setPosition(kProps[0].highlightX, kHighlightY);
    addChild(highlight, 3);
    highlight->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(0.8f, 0.95f), ScaleTo::create(0.8f, 1.05f))));
    highlight->runAction(RepeatForever::create(Sequence::create(FadeIn::create(0.8f), FadeOut::create(0.8f))));

    for (int i = 0; i < 5; ++i) {
        const Prop& prop = kProps[i];
        MenuItemSprite* item = menus::fileButton(prop.button, prop.button, [this](Node* sender) { shopDesc(sender); });
        // The tag is how shopDesc tells which of the five buttons was tapped, as they share one
        // handler.
        item->setTag(prop.buttonTag);
        addChild(dialogs::overBlocker(menus::menuWith(item, {prop.buttonX, kButtonY})), 2);

        Sprite* badge = menus::fileSprite("shop/redYSprite.png");
        // The badges stand 110 apart, from x 258 for the first to 698 for the fifth.
        badge->setPosition(258 + 110 * i, 360);
        addChild(badge, 80);
        counts[i] = TivNumber2::create(countOf(i), 16, 42, 37, 2);
        counts[i]->setScale(0.7f);
        addChild(counts[i], 104);
        // Comes after the number is created, since placeCount reads the digits to place from it.
        placeCount(i);
    }

    description = menus::fileSprite(kProps[0].description);
    description->setPosition(kDescription);
    addChild(description, 5);

    MenuItemSprite* close = menus::fileButton("shop/shopCloseBtn1.png", "shop/shopCloseBtn2.png",
                                              [this](Node* sender) { closeFun(sender); });
    addChild(dialogs::overBlocker(menus::menuWith(close, {790, 427})), 5);

    gold = TivNumber2::create(getCoins(), 16, 18, 22, 1);
    gold->setPosition(110, 418);
    addChild(gold, 5);
    addChild(menus::goldIcon({88, 426}), 5);

    // The panel opens on the first prop, so the button, the description and the highlight are
    // taken from row 0. dimBuyButton goes by `selected`, which must be 0 here too.
    MenuItemSprite* buy =
        menus::fileButton(kProps[0].buyNormal, kProps[0].buySelected, [this](Node* sender) { buyProp(sender); });
    buy->setTag(kProps[0].buyTag);
    buyMenu = dialogs::overBlocker(menus::menuWith(buy, kBuyButton));
    addChild(buyMenu, 5);
    buyButton = buy;
    dimBuyButton();

    MenuItemSprite* sell = menus::fileButton("shop/sellbonusbtn1.png", "shop/sellbonusbtn2.png",
                                             [this](Node* sender) { goShopSellBonus(sender); });
    addChild(dialogs::overBlocker(menus::menuWith(sell, {467, 60})), 5);
    korvanel::TivBridge::showBanner();
    return true;
}

// A number of two digits is wider and has its own x to stay on the badge: 9 uses countX1, 10 uses
// countX2.
void LayerShoppingItem::placeCount(int index)
{
    const int count = counts[index]->getCurrentNumber();
    counts[index]->setPosition(count > 9 ? kProps[index].countX2 : kProps[index].countX1, kCountY);
}

// A sender whose tag matches no row leaves the selection and the panel unchanged.
void LayerShoppingItem::shopDesc(Node* sender)
{
    if (!sender) return;
    for (int i = 0; i < 5; ++i) {
        const Prop& prop = kProps[i];
        if (prop.buttonTag != sender->getTag()) continue;
        // Set before dimBuyButton runs below, which compares the gold with the price of the
        // selected prop.
        selected = i;
        highlight->setPosition(prop.highlightX, kHighlightY);
        removeChild(description);
        description = menus::fileSprite(prop.description);
        description->setPosition(kDescription);
        addChild(description, 4);
        // The pictures and the tag belong to one prop, so the whole menu is replaced. A buy button
        // left with the old tag would buy the prop chosen before.
        removeChild(buyMenu);
        MenuItemSprite* buy =
            menus::fileButton(prop.buyNormal, prop.buySelected, [this](Node* item) { buyProp(item); });
        buy->setTag(prop.buyTag);
        buyMenu = dialogs::overBlocker(menus::menuWith(buy, kBuyButton));
        addChild(buyMenu, 5);
        // The former item went away with its menu; dimBuyButton must find the new one here.
        buyButton = buy;
        dimBuyButton();
        return;
    }
}

// The prop comes from the button's tag and not from `selected`; shopDesc keeps the two in step by
// giving each new button its row's buyTag.
void LayerShoppingItem::buyProp(Node* sender)
{
    if (!sender) return;
    for (int i = 0; i < 5; ++i) {
        const Prop& prop = kProps[i];
        if (prop.buyTag != sender->getTag()) continue;
        const int before = getCoins();
        // Gold equal to the price is enough: with 25 gold a price of 25 passes and 35 is refused.
        // Checking before the ledger lets the refusal name its reason beside the button.
        if (before < prop.price) {
            Trace::write(
                TraceEvent("prop-refused").add("prop", prop.name).add("gold", before).add("price", prop.price));
            feedback::refuse(texts::TextId::NOT_ENOUGH_GOLD, sender->convertToWorldSpaceAR({0, 0}));
            return;
        }
        // An outcome other than DONE ends here, before the sound and the display could report a
        // purchase.
        if (ShopLedger::buyProp(kindOf(i), prop.price) != ShopLedger::Outcome::DONE) return;
        playCoin();
        const int count = countOf(i);
        counts[i]->setNumberWithAnimation(count);
        placeCount(i);
        if (i == 1) playCoin();
        showGold();
        Trace::write(TraceEvent("prop-bought").add("prop", prop.name).add("count", count).add("gold", getCoins()));
        return;
    }
}

// Gold has changed when this is called, so the buy button is judged again: 40 gold less a price of
// 25 leaves 15, too little for a second one.
void LayerShoppingItem::showGold()
{
    gold->setNumberWithAnimation(getCoins());
    dimBuyButton();
}

// Depends on both the gold and the selection, so it has to run after either changes, and again for
// each newly built button, which knows nothing of the former one's state.
void LayerShoppingItem::dimBuyButton()
{
    // Dimmed, it still answers a tap with the reason it cannot buy.
    if (buyButton) menus::setDimmed(buyButton, getCoins() < kProps[selected].price);
}

// The panel does not remove itself; the host does the closing, and without a host only the sound
// plays.
void LayerShoppingItem::closeFun(Node*)
{
    menus::playSelectSound();
    if (host) host->closeShopLayerItem();
}

void LayerShoppingItem::goShopSellBonus(Node*)
{
    menus::playSelectSound();
    if (host) host->goShopSellBonus();
}
