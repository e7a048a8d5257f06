// Touch handling of menus: press highlights, release on the same item activates it.
#include "platform/ui/Menu.h"

#include "platform/scene/Director.h"

namespace platform {

Menu* Menu::create() { return makeAutoreleased<Menu>(); }

Menu* Menu::create(std::initializer_list<MenuItem*> items)
{
    Menu* menu = create();
    if (!menu) return nullptr;
    for (MenuItem* item : items)
        if (item) menu->addChild(item);
    return menu;
}

Menu* Menu::createWithArray(const Vector<MenuItem>& items)
{
    Menu* menu = create();
    if (!menu) return nullptr;
    for (MenuItem* item : items) menu->addChild(item);
    return menu;
}

bool Menu::init()
{
    Layer::init();
    // Like common menus, the items are placed around the centre of the screen unless moved.
    Size design = Director::getInstance()->getDesignSize();
    setPosition(design.width / 2, design.height / 2);
    return true;
}

void Menu::addChild(Node* child, int zOrder, int tag)
{
    assert(dynamic_cast<MenuItem*>(child) && "a menu holds only menu items");
    Layer::addChild(child, zOrder, tag);
}

void Menu::setHandlerPriority(int priority)
{
    priority_ = priority;
    TouchDispatcher& dispatcher = Director::getInstance()->getTouchDispatcher();
    if (dispatcher.hasHandler(this)) dispatcher.setPriority(this, priority);
}

void Menu::alignItemsHorizontallyWithPadding(float padding)
{
    float width = -padding;
    for (Node* child : getSortedChildren()) width += child->getContentSize().width * child->getScaleX() + padding;
    float x = -width / 2;
    for (Node* child : getSortedChildren()) {
        float itemWidth = child->getContentSize().width * child->getScaleX();
        child->setPosition(x + itemWidth / 2, 0);
        x += itemWidth + padding;
    }
}

void Menu::alignItemsVerticallyWithPadding(float padding)
{
    float height = -padding;
    for (Node* child : getSortedChildren()) height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2;
    for (Node* child : getSortedChildren()) {
        float itemHeight = child->getContentSize().height * child->getScaleY();
        child->setPosition(0, y - itemHeight / 2);
        y -= itemHeight + padding;
    }
}

void Menu::onEnter()
{
    Layer::onEnter();
    Director::getInstance()->getTouchDispatcher().addTargetedHandler(this, priority_, true);
}

void Menu::onExit()
{
    Director::getInstance()->getTouchDispatcher().removeHandler(this);
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_.reset();
    tracking_ = false;
    Layer::onExit();
}

bool Menu::isShownOnScreen() const
{
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

MenuItem* Menu::itemForTouch(const Touch& touch)
{
    const Vec2 location = touch.getLocation();
    if (!showsChildrenAt(location)) return nullptr;  // clipped away, by a scroll view say
    // In drawing order, sorted here if no frame has been drawn since a change: the item on top,
    // drawn last, is asked first.
    const auto& children = getSortedChildren().raw();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = static_cast<MenuItem*>(*it);
        if (item->isVisible() && item->isEnabled() && item->worldRect().containsPoint(location)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch& touch)
{
    if (tracking_ || !enabled_ || !isShownOnScreen()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    selectedItem_ = item;
    item->selected();
    tracking_ = true;
    return true;
}

void Menu::onTouchMoved(Touch& touch)
{
    MenuItem* item = itemForTouch(touch);
    if (item == selectedItem_.get()) return;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = item;
    if (item) item->selected();
}

void Menu::onTouchEnded(Touch& touch)
{
    tracking_ = false;
    RefPtr<MenuItem> item = selectedItem_;
    selectedItem_.reset();
    if (!item) return;
    item->unselected();
    // The finger may have slid off without a move being reported; only a release on the item counts.
    if (itemForTouch(touch) == item.get()) item->activate();
}

void Menu::onTouchCancelled(Touch& touch)
{
    (void)touch;
    tracking_ = false;
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_.reset();
}

}  // namespace platform
