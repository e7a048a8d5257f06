// The collection-item column at the battle screen's left edge: the theme's five items with the
// number owned of each. Tucked beyond the edge, it slides in at the start of a battle and when an
// item is won, and two arrow buttons slide it in and out by hand.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/scene/Layer.h"

namespace platform {
class Menu;
class Node;
class Ref;
class Scene;
class Sprite;
}  // namespace platform

class TivNumber2;

class LayerBonus : public platform::Layer {
public:
    static constexpr int kItems = 5;

    static LayerBonus* create();
    static platform::Scene* scene();
    bool init() override;

    void bonusMoveRight();
    void bonusMoveLeft();
    void moverightFun(platform::Ref* sender);
    void moveleftFun(platform::Ref* sender);
    void setLeftBtn(platform::Node* node);
    void setRightBtn(platform::Node* node);
    void bonusRightAction(float dt);
    // The owned count of item k (1..5) of the current theme.
    int getBounsNumber(int k) const;
    // One more of item k, stored at once.
    void saveBounsNumber(int k);
    void reloadBonusNumber();
    // The count display of item k after `saveBounsNumber`, counting up to the stored number.
    void showBonusNumber(int k);

    int getTheme() const { return theme; }
    platform::Sprite* getItemIcon(int k) const { return icons[k - 1]; }
    TivNumber2* getItemCount(int k) const { return counts[k - 1]; }
    platform::Menu* getSlideOutButton() const { return slideOut; }
    platform::Menu* getSlideInButton() const { return slideIn; }
    static platform::Vec2 iconShownAt(int k);
    static platform::Vec2 iconHiddenAt(int k);
    // What the column covers when shown, its tab included, in the panel's space.
    static platform::Rect columnArea();

private:
    platform::Sprite* icons[kItems] = {};
    TivNumber2* counts[kItems] = {};
    platform::Menu* slideOut = nullptr;
    platform::Menu* slideIn = nullptr;
    int theme = 1;
};
