// Opening, switching and closing the two shops.
#include "screens/shop/ShopOverlay.h"

#include "platform/actions/Actions.h"
#include "platform/base/Ref.h"
#include "platform/sprites/Sprite.h"
#include "platform/trace/Trace.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MenuItemSprite.h"
#include "screens/battle/DialogKit.h"
#include "screens/menus/MenuKit.h"
#include "screens/shop/LayerShopSellBonus.h"
#include "screens/shop/LayerShoppingItem.h"

using namespace platform;

namespace {

constexpr float kSlide = 0.2f;

}  // namespace

ShopOverlay* ShopOverlay::create(int mode, std::function<void()> closed)
{
    return makeAutoreleased<ShopOverlay>(mode, std::move(closed));
}

bool ShopOverlay::init(int shopMode, std::function<void()> whenClosed)
{
    if (!Layer::init()) return false;
    mode = shopMode;
    closed = std::move(whenClosed);
    // The host's own buttons below must not hear a tap while the shop is open.
    // Dimmed, not blacked out: the host screen still shows through.
    addChild(dialogs::touchBlocker({448, 256}, 180, 2), 299);

    const float below = mode == 1 ? -620 : -600;
    propShop = LayerShoppingItem::create(mode, this);
    propShop->setPosition(0, below);
    addChild(propShop, 300);
    sellShop = LayerShopSellBonus::create(mode, this);
    sellShop->setPosition(0, below);
    addChild(sellShop, 301, kSellShopTag);
    propShop->runAction(MoveTo::create(kSlide, {0, 0}));
    Trace::write(TraceEvent("shop-opened").add("mode", mode));
    return true;
}

void ShopOverlay::goShopSellBonus()
{
    if (closing) return;
    propShop->runAction(Sequence::create(MoveTo::create(kSlide, {0, 900}), CallFunc::create([this] {
                                             sellShop->runAction(MoveTo::create(kSlide, {0, 0}));
                                             sellShop->showGold();
                                         })));
}

void ShopOverlay::closeShopSellBonus()
{
    if (closing) return;
    sellShop->runAction(MoveTo::create(kSlide, {0, -500}));
    propShop->runAction(Sequence::create(DelayTime::create(0.3f), MoveTo::create(kSlide, {0, 0}),
                                         CallFunc::create([this] { propShop->showGold(); })));
}

void ShopOverlay::closeShopLayerItem()
{
    if (closing) return;
    closing = true;
    propShop->runAction(
        Sequence::create(MoveTo::create(kSlide, {0, -600}), CallFunc::create([this] { removeShop(); })));
}

void ShopOverlay::removeShop()
{
    // The overlay goes at the end of this call; whoever hears of it may still ask it things.
    RefPtr<ShopOverlay> keep(this);
    Trace::write(TraceEvent("shop-closed").add("mode", mode));
    if (closed) closed();
    removeFromParent();
}
