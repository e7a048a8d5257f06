// Which of its pictures a three-picture button shows.
#include "platform/ui/MenuItemSprite.h"

namespace platform {

// Holds up to three pictures as children of the button and shows one by switching visibility.
// Changes of state or picture end in showImages, which chooses afresh from the flags kept by
// MenuItem, so the overrides here call the base method first.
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
    // The button, and so its touch area, has the normal picture's size; a larger pressed picture
    // does not widen it.
    if (normal_) setContentSize(normal_->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(selected_, image); }
void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(disabled_, image); }

void MenuItemSprite::showImages()
{
    bool pressed = isSelected() && isEnabled();
    bool disabled = !isEnabled();
    Node* shown = normal_;
    // Disabled goes before pressed. A button disabled while held, with no disabled picture, shows
    // the normal one, since pressed also requires it to be enabled.
    if (disabled && disabled_)
        shown = disabled_;
    else if (pressed && selected_)
        shown = selected_;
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
