// Menu items and their image-based kind.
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

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Callback callback)
{
    return makeAutoreleased<MenuItemSprite>(normal, selected, disabled, std::move(callback));
}

bool MenuItemSprite::init(Node* normal, Node* selected, Node* disabled, Callback callback)
{
    if (!normal) return false;
    MenuItem::init(std::move(callback));
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void MenuItemSprite::replaceImage(RefPtr<Node>& slot, Node* image)
{
    if (slot == image) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        image->setAnchorPoint({0, 0});
        image->setPosition(0, 0);
        addChild(image);
    }
    showImages();
}

void MenuItemSprite::setNormalImage(Node* image)
{
    replaceImage(normal_, image);
    if (normal_) setContentSize(normal_->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(selected_, image); }
void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(disabled_, image); }

void MenuItemSprite::showImages()
{
    bool pressed = isSelected() && isEnabled();
    bool disabled = !isEnabled();
    Node* shown = normal_;
    if (disabled && disabled_) shown = disabled_;
    else if (pressed && selected_) shown = selected_;
    for (Node* image : {normal_.get(), selected_.get(), disabled_.get()})
        if (image) image->setVisible(image == shown);
}

void MenuItemSprite::selected()
{
    MenuItem::selected();
    showImages();
}

void MenuItemSprite::unselected()
{
    MenuItem::unselected();
    showImages();
}

void MenuItemSprite::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    showImages();
}

}  // namespace platform
