// The two shops over a host screen: a backdrop that takes the host's taps, the prop shop slid in,
// the sell shop waiting below, and the slides between them. The main menu and the battle screen
// each open one and hear when it has closed.
#pragma once

#include "platform/scene/Layer.h"
#include "screens/shop/ShopHost.h"

#include <functional>

class LayerShoppingItem;
class LayerShopSellBonus;

class ShopOverlay : public platform::Layer, public ShopHost {
public:
    static constexpr int kSellShopTag = 10000;

    // Which panel slides in when the overlay opens: the prop shop, as the shop buttons open it,
    // or the sell shop straight away (the prop shop then waits above, as after its sell button).
    enum class FirstPanel { PROP_SHOP, SELL_SHOP };

    // mode 1: over the main menu, 2: over a battle. `closed` runs once the prop shop has slid
    // out, just before the overlay removes itself.
    static ShopOverlay* create(int mode, std::function<void()> closed, FirstPanel first = FirstPanel::PROP_SHOP);
    using platform::Layer::init;
    bool init(int mode, std::function<void()> closed, FirstPanel first);

    void goShopSellBonus() override;
    void closeShopSellBonus() override;
    void closeShopLayerItem() override;

    LayerShoppingItem* getPropShop() const { return propShop; }
    LayerShopSellBonus* getSellShop() const { return sellShop; }
    // Where the back key goes: from the sell shop to the prop shop, from the prop shop out.
    void backKey();

private:
    void removeShop();

    int mode = 1;
    std::function<void()> closed;
    LayerShoppingItem* propShop = nullptr;  // children
    LayerShopSellBonus* sellShop = nullptr;
    bool closing = false;
    bool sellShopShown = false;
};
