// A button made of three pictures: normal, pressed and disabled.
#pragma once

#include "platform/ui/MenuItem.h"

namespace platform {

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
