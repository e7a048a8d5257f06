// The prop shop: the five props with the number owned, the selected prop's description and buy
// button, the gold, the way to the sell shop and a close button.
#pragma once

#include "platform/scene/Layer.h"

namespace platform {
class Menu;
class MenuItemSprite;
class Node;
class Sprite;
}  // namespace platform

class ShopHost;
class TivNumber2;

class LayerShoppingItem : public platform::Layer {
public:
    // The five props in display order.
    struct Prop {
        const char* name;
        const char* button;
        int buttonTag;
        float buttonX;
        float highlightX;
        const char* description;
        const char* buyNormal;
        const char* buySelected;
        int buyTag;
        int price;
        float countX1, countX2;  // one digit / two digits
    };
    static const Prop kProps[5];

    // mode 1: hosted by the main menu, 2: by the battle screen.
    static LayerShoppingItem* create(int mode, ShopHost* host);
    using platform::Layer::init;
    bool init(int mode, ShopHost* host);

    void shopDesc(platform::Node* sender);
    void buyProp(platform::Node* sender);
    void closeFun(platform::Node* sender);
    void goShopSellBonus(platform::Node* sender);
    // The gold display counts to the stored gold.
    void showGold();

    static int getCoins();
    // The stock of prop `index` (kProps order) and its storing.
    static int countOf(int index);
    static void saveCount(int index, int count);

    int getMode() const { return mode; }
    int getSelected() const { return selected; }
    TivNumber2* getCountNumber(int index) const { return counts[index]; }
    TivNumber2* getGoldNumber() const { return gold; }
    platform::Sprite* getHighlight() const { return highlight; }

private:
    void placeCount(int index);
    void dimBuyButton();

    int mode = 1;
    ShopHost* host = nullptr;  // the parent
    int selected = 0;
    platform::Sprite* highlight = nullptr;
    platform::Sprite* description = nullptr;
    platform::Menu* buyMenu = nullptr;
    platform::MenuItemSprite* buyButton = nullptr;
    TivNumber2* gold = nullptr;
    TivNumber2* counts[5] = {};
};
