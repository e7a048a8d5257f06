// What the two shop panels ask of the screen that hosts them: to switch between them and to close.
#pragma once

class ShopHost {
public:
    virtual ~ShopHost() = default;
    virtual void goShopSellBonus() = 0;
    virtual void closeShopSellBonus() = 0;
    virtual void closeShopLayerItem() = 0;
};
