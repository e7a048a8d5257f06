// The help: how to play, the enemies and the turrets, one tab each, paged by swiping. From the
// menus it is a scene of its own whose home button leads to the main menu; in a battle (mode 2)
// it lies over the battle screen, its parent, and its back button returns there.
#pragma once

#include "framework/TivBaseLayer.h"
#include "platform/base/Ref.h"
#include "platform/input/KeypadDispatcher.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/sprites/SpriteFrame.h"
#include "platform/ui/ScrollViewDelegate.h"
#include "screens/menus/PageSwipe.h"

#include <array>
#include <functional>

namespace korvanel {
class TivScrollView;
}
namespace platform {
class Node;
class Sprite;
}  // namespace platform

class LayerHelp : public korvanel::TivBaseLayer,
                  public platform::ScrollViewDelegate,
                  public platform::TouchHandler,
                  public platform::KeypadHandler {
public:
    static constexpr int kModeBattle = 2;
    // Opened from the theme select, whose home it returns to; any other mode goes to the main menu.
    static constexpr int kModeThemeSelect = 3;
    static constexpr int kTabs = 3;

    static LayerHelp* create(int mode);
    using TivBaseLayer::init;
    bool init(int mode);

    void menuBack1(platform::Node* sender);
    void menuBack2(platform::Node* sender);
    void menuBack3(platform::Node* sender);
    void menuBackMain(platform::Node* sender);
    void adjustView(float dx);

    // In a battle the battle screen removes the help; it says how here.
    void setRemoveHelpLayer(std::function<void()> removeHelpLayer) { removeHelpLayer_ = std::move(removeHelpLayer); }

    int getCurrentTab() const { return currentTab; }
    // The page the current tab shows; each tab keeps its own and opens on its first.
    int getPage() const { return pages[currentTab]; }
    int getPageCount(int tab) const;
    korvanel::TivScrollView* getTabView(int tab) const { return tabViews[tab]; }
    platform::Sprite* getTitle() const { return title; }
    platform::Node* getPageDots() const { return pageDots; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(platform::Touch& touch) override;
    void onTouchMoved(platform::Touch& touch) override;
    void onTouchEnded(platform::Touch& touch) override;
    void keyBackClicked() override;

private:
    void switchToTab(int tab);
    platform::Vec2 offsetForPage(int page) const;
    // The row of dots under the turret tab's pages, the current one white (the other tabs'
    // pictures carry their own).
    void showPageDots();

    int mode = 1;
    int currentTab = 0;
    std::array<int, kTabs> pages{1, 1, 1};
    platform::Node* pageDots = nullptr;
    menus::PageSwipe swipe;
    std::array<korvanel::TivScrollView*, kTabs> tabViews{};
    std::array<platform::RefPtr<platform::SpriteFrame>, kTabs> titleFrames;
    platform::Sprite* title = nullptr;
    std::function<void()> removeHelpLayer_;
};
