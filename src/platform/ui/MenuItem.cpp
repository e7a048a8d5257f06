// Menu items: activation and their area for hit tests.
#include "platform/ui/MenuItem.h"

namespace platform {

MenuItem* MenuItem::create(Callback callback) { return makeAutoreleased<MenuItem>(std::move(callback)); }

bool MenuItem::init(Callback callback)
{
    setAnchorPoint({0.5f, 0.5f});
    callback_ = std::move(callback);
    return true;
}

void MenuItem::activate()
{
    if (!enabled_ || !callback_) return;
    RefPtr<Node> keepAlive(this);  // the callback may remove the menu and with it this item
    Callback callback = callback_;
    callback(this);
}

Rect MenuItem::worldRect() const { return getNodeToWorldTransform().applyToRect(Rect({0, 0}, getContentSize())); }

}  // namespace platform
