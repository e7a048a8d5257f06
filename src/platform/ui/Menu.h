// A group of buttons that takes the touches on them before anything else does.
#pragma once

#include "platform/input/TouchDispatcher.h"
#include "platform/scene/Layer.h"
#include "platform/ui/MenuItem.h"

#include <initializer_list>

namespace platform {

class Menu : public Layer, public TouchHandler {
public:
    // Menus answer before the game's own handlers, which use 0 and above.
    static constexpr int kMenuHandlerPriority = -128;

    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithArray(const Vector<MenuItem>& items);
    bool init() override;

    void addChild(Node* child, int zOrder, int tag) override;
    using Node::addChild;
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setHandlerPriority(int priority);
    // Lays the items out in one row or column around the menu's origin, `padding` apart.
    void alignItemsHorizontallyWithPadding(float padding);
    void alignItemsVerticallyWithPadding(float padding);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    void onTouchCancelled(Touch& touch) override;

private:
    MenuItem* itemForTouch(const Touch& touch);
    bool isShownOnScreen() const;

    bool enabled_ = true;
    bool tracking_ = false;
    int priority_ = kMenuHandlerPriority;
    RefPtr<MenuItem> selectedItem_;
};

}  // namespace platform
