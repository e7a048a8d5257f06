// Buttons: an item that calls back when a finger lifts on it, and its kind built from three images.
#pragma once

#include "platform/scene/Node.h"

#include <functional>

namespace platform {

class MenuItem : public Node {
public:
    using Callback = std::function<void(Node* sender)>;

    static MenuItem* create(Callback callback = {});
    using Node::init;
    bool init(Callback callback = {});

    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    bool isSelected() const { return selected_; }
    void setCallback(Callback callback) { callback_ = std::move(callback); }
    // The item's area in world coordinates, for hit tests.
    Rect worldRect() const;

private:
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
};

// Shows the normal image, the selected one while pressed and the disabled one while disabled; the
// selected and disabled images fall back to the normal one when absent.
class MenuItemSprite : public MenuItem {
public:
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr, Callback callback = {});
    static MenuItemSprite* create(Node* normal, Node* selected, Callback callback)
    {
        return create(normal, selected, nullptr, std::move(callback));
    }
    using MenuItem::init;
    bool init(Node* normal, Node* selected, Node* disabled, Callback callback);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    Node* getNormalImage() const { return normal_; }
    Node* getSelectedImage() const { return selected_; }
    Node* getDisabledImage() const { return disabled_; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

private:
    void showImages();
    void replaceImage(RefPtr<Node>& slot, Node* image);

    RefPtr<Node> normal_, selected_, disabled_;
};

}  // namespace platform
