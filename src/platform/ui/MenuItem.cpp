// Menu items: activation and their area for hit tests.
#include "platform/ui/MenuItem.h"

#include <algorithm>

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

Rect MenuItem::worldRect() const
{
    AffineTransform t = getNodeToWorldTransform();
    Size size = getContentSize();
    Vec2 corners[4] = {t.apply({0, 0}), t.apply({size.width, 0}), t.apply({0, size.height}),
                       t.apply({size.width, size.height})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace platform
