// The theme selector: one card per theme on a paged strip, page dots, arrows, home and help.
// Tapping the card of an enterable theme makes it the current theme and opens its map select.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/input/KeypadDispatcher.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Layer.h"
#include "platform/ui/ScrollViewDelegate.h"
#include "screens/menus/PageSwipe.h"

#include <array>

namespace korvanel {
class TivScrollView;
}
namespace platform {
class MenuItemSprite;
class Node;
class Sprite;
}  // namespace platform

class LayerThemeSelect : public platform::Layer,
                         public platform::ScrollViewDelegate,
                         public platform::TouchHandler,
                         public platform::KeypadHandler {
public:
    // The selector offers these themes; later ones are reached by winning through them.
    static constexpr int kThemeCards = 4;

    static LayerThemeSelect* create();
    bool init() override;

    // Enters the theme on the current page, when it can be entered.
    void menuBegin();
    // One page forward for dx < 0, back otherwise, kept within the cards; then scrolls there.
    void adjustView(float dx);
    // Scrolls, animated, to the current page.
    void adjustViewBack(float);
    // The left arrow pages back, the right one forward, as the strip moves under a swipe.
    void leftBtn(platform::Node* sender);
    void rightBtn(platform::Node* sender);
    void menuBack(platform::Node* sender);
    void menuHelp(platform::Node* sender);

    int getPage() const { return page; }
    korvanel::TivScrollView* getScrollView() const { return scrollView; }
    platform::Sprite* getWhitePoint() const { return whitePoint; }
    platform::MenuItemSprite* getLeftArrow() const { return leftItem; }
    platform::MenuItemSprite* getRightArrow() const { return rightItem; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(platform::Touch& touch) override;
    void onTouchMoved(platform::Touch& touch) override;
    void onTouchEnded(platform::Touch& touch) override;
    void onTouchCancelled(platform::Touch& touch) override;
    void keyBackClicked() override;

private:
    void initExtra();
    void updateWhitePoint();
    void showArrows();
    platform::Vec2 pageOffset() const;

    int page = 1;
    menus::PageSwipe swipe;
    std::array<platform::Vec2, 8> pointBase{};
    platform::Size visibleSize;
    platform::Vec2 visibleOrigin;
    platform::Node* content = nullptr;
    korvanel::TivScrollView* scrollView = nullptr;
    platform::Sprite* whitePoint = nullptr;
    platform::MenuItemSprite* leftItem = nullptr;
    platform::MenuItemSprite* rightItem = nullptr;
};
