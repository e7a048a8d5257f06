// The collection sell shop: the four themes' item cards, one page each; the player picks an item,
// sees its description and price, and sells one per tap of the sell button.
#pragma once

#include "framework/TivBaseLayer.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/ui/ScrollViewDelegate.h"

namespace platform {
class Menu;
class MenuItemSprite;
class Node;
class Sprite;
}  // namespace platform

namespace korvanel {
class TivScrollView;
}

class SelectBonusItem;
class ShopHost;
class TivNumber2;

class LayerShopSellBonus : public korvanel::TivBaseLayer,
                           public platform::TouchHandler,
                           public platform::ScrollViewDelegate {
public:
    static constexpr int kPages = 4;
    static constexpr int kSlots = 5;

    static LayerShopSellBonus* create(int mode, ShopHost* host);
    using korvanel::TivBaseLayer::init;
    bool init(int mode, ShopHost* host);

    // Gold for one item of (page, slot); 0 outside the table.
    static int priceOf(int page, int slot);

    void btnbtnFun(platform::Node* sender);
    void sellFun(platform::Node* sender);
    void createSellBtn(int price);
    void adjustView(float dx);
    void leftBtn(platform::Node* sender);
    void rightBtn(platform::Node* sender);
    void closeFun(platform::Node* sender);
    // The gold display counts to the stored gold.
    void showGold();

    int getPage() const { return page; }
    int getSlot() const { return slot; }
    SelectBonusItem* getCard(int cardPage) const;
    TivNumber2* getGoldNumber() const { return gold; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(platform::Touch& touch) override;
    void onTouchMoved(platform::Touch& touch) override;
    void onTouchEnded(platform::Touch& touch) override;
    void onTouchCancelled(platform::Touch& touch) override;

private:
    void dimSellButton();
    platform::Vec2 offsetOfPage() const;

    int mode = 1;
    ShopHost* host = nullptr;
    int page = 1;
    int slot = 1;
    platform::Vec2 touchStart;
    platform::Node* content = nullptr;
    korvanel::TivScrollView* scroll = nullptr;
    platform::Sprite* highlight = nullptr;
    platform::Sprite* description = nullptr;
    platform::Menu* sellMenu = nullptr;
    platform::MenuItemSprite* sellButton = nullptr;
    TivNumber2* gold = nullptr;
};
