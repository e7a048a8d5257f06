// Targeted touch handlers: a handler claims a touch by answering true when it begins, and then alone
// receives its moves and its end. Handlers are asked in priority order (lower numbers first; equal
// priorities in the order they were added); a swallowing handler that claims hides the touch from the rest.
#pragma once

#include "platform/input/Touch.h"

#include <map>
#include <memory>
#include <vector>

namespace platform {

class TouchHandler {
public:
    virtual ~TouchHandler();
    virtual bool onTouchBegan(Touch& touch) = 0;
    virtual void onTouchMoved(Touch& touch) { (void)touch; }
    virtual void onTouchEnded(Touch& touch) { (void)touch; }
    virtual void onTouchCancelled(Touch& touch) { (void)touch; }
};

class TouchDispatcher {
public:
    ~TouchDispatcher();

    // Adding a handler twice keeps the first registration.
    void addTargetedHandler(TouchHandler* handler, int priority, bool swallowsTouches);
    // Safe during delivery: a removed handler receives nothing more, claimed touches included.
    void removeHandler(TouchHandler* handler);
    void removeAllHandlers();
    bool hasHandler(const TouchHandler* handler) const;
    void setPriority(TouchHandler* handler, int priority);

    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    // Every claimed touch is cancelled: the application lost focus, say. Safe inside a handler: the
    // touch being delivered then reaches no further handler, and the one that cancelled cannot claim it.
    void cancelAllTouches();

private:
    struct Registration {
        TouchHandler* handler;
        int priority;
        bool swallows;
        unsigned sequence;
        bool removed;
        std::vector<int> claimed;  // touch ids
    };
    Registration* find(const TouchHandler* handler);
    bool isActive(int id, const Touch* touch) const;
    std::vector<Registration*> snapshot() const;
    void finishTouch(int id, Vec2 location, bool cancelled);
    void sortAndCompact();

    std::vector<std::unique_ptr<Registration>> registrations_;
    // Shared with the delivery in progress, which keeps its touch alive should a handler end it.
    std::map<int, std::shared_ptr<Touch>> touches_;
    unsigned nextSequence_ = 0;
    int dispatching_ = 0;
    bool dirty_ = false;
};

}  // namespace platform
