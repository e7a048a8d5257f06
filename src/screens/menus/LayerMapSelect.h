// The map select: one card per map of the current theme on a paged strip, the turrets the chosen
// map offers, arrows, home and help. A tap anywhere acts on the chosen map: an open map starts,
// a closed collection map after an open one is bought for 10 gold, any other closed map says why.
#pragma once

#include "framework/TivBaseLayer.h"
#include "platform/input/KeypadDispatcher.h"
#include "platform/input/TouchDispatcher.h"
#include "platform/ui/ScrollViewDelegate.h"
#include "screens/menus/PageSwipe.h"

namespace korvanel {
class TivScrollView;
}
namespace platform {
class MenuItemSprite;
class Node;
class Sprite;
}  // namespace platform
class TurretListSmall;

class LayerMapSelect : public korvanel::TivBaseLayer,
                       public platform::ScrollViewDelegate,
                       public platform::TouchHandler,
                       public platform::KeypadHandler {
public:
    // What opening a closed collection map costs, in gold.
    static constexpr int kCollectionMapPrice = 10;

    static LayerMapSelect* create();
    bool init() override;

    void menuBegin();
    // The next map for dx < 0, the previous one otherwise, kept within the theme; then scrolls there.
    void adjustView(float dx);
    // The arrows page the way they point: the left one to the previous map, the right one to the
    // next, as the strip moves under a swipe.
    void leftBtn(platform::Node* sender);
    void rightBtn(platform::Node* sender);
    void leftBtnAction(float);
    void rightBtnAction(float);
    void menuBack(platform::Node* sender);
    void menuHelp(platform::Node* sender);
    void spriteRemoveCallback(platform::Node* node);

    int getSelectedMap() const { return selected; }
    korvanel::TivScrollView* getScrollView() const { return scrollView; }
    TurretListSmall* getTurretList() const { return turretList; }
    platform::Sprite* getOverlay() const { return overlay; }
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
    platform::Vec2 pageOffset() const;
    void showArrows();
    void buyCollectionMap();
    // A message that blinks three times, after `delay` seconds, and goes.
    void blinkMessage(const char* frame, float delay);
    void pulse(platform::MenuItemSprite* arrow);

    int selected = 1;
    int mapCount = 0;
    menus::PageSwipe swipe;
    platform::Vec2 stripPosition;
    platform::Vec2 overlayPosition;
    platform::Node* content = nullptr;
    korvanel::TivScrollView* scrollView = nullptr;
    TurretListSmall* turretList = nullptr;
    platform::Sprite* overlay = nullptr;
    platform::MenuItemSprite* leftItem = nullptr;
    platform::MenuItemSprite* rightItem = nullptr;
};
