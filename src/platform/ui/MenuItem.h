// A button: an item of a menu that calls back when a finger lifts on it.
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

}  // namespace platform
