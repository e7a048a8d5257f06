// The title screen: play, shop, more games (or about) and help, the sound and music switches and
// the settings. The prop
// shop and the sell shop open over it.
#pragma once

#include "framework/TivBaseLayer.h"
#include "platform/input/KeypadDispatcher.h"

namespace platform {
class MenuItemSprite;
class Node;
class Scene;
}  // namespace platform

class LayerWelcome : public korvanel::TivBaseLayer, public platform::KeypadHandler {
public:
    static LayerWelcome* create();
    // A new scene holding a new main menu.
    static platform::Scene* scene();
    bool init() override;

    // The buttons; each plays the select sound first.
    void menuStart(platform::Node* sender);
    void menuShop(platform::Node* sender);
    void menuMore(platform::Node* sender);
    void menuHelp(platform::Node* sender);
    // The gear: the settings panel over the menu.
    void menuSettings(platform::Node* sender);
    void menuSound(platform::Node* sender);
    void menuMusic(platform::Node* sender);

    // Opens the prop shop over the menu (with the sell shop waiting below it); the overlay
    // moves between the two and closes itself. `sellShopFirst` slides the sell shop in instead.
    void createShopLayerItem(bool sellShopFirst = false);

    void onEnter() override;
    void onExit() override;
    void keyBackClicked() override;
    void keyMenuClicked() override;

private:
    // Each switch shows the state it is in.
    void showSwitches();

    platform::MenuItemSprite* soundItem = nullptr;
    platform::MenuItemSprite* musicItem = nullptr;
};
