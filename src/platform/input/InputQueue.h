// Input waits here from the moment the host receives it until the start of the next frame, so that
// a frame sees the same input whether it comes from a window, a script or a test.
#pragma once

#include "platform/base/Geometry.h"
#include "platform/input/KeypadDispatcher.h"

#include <vector>

namespace platform {

class TouchDispatcher;
struct InputEvent;

// Hears the input a frame hands to the dispatchers, before each event reaches them: a recorder of
// what the player did (the battle's journal) needs no handler of its own and misses nothing.
class InputObserver {
public:
    virtual ~InputObserver() = default;
    // Once a frame, before its events (also when it has none); not in a frame whose input is dropped.
    virtual void inputFrameBegan() {}
    virtual void inputDelivered(const InputEvent& event) = 0;
    // Once a frame, after its events have reached the dispatchers.
    virtual void inputFrameDelivered() {}
};

struct InputEvent {
    enum class Kind { TOUCH_DOWN, TOUCH_MOVE, TOUCH_UP, TOUCH_CANCEL_ALL, KEY };
    Kind kind;
    int touchId = 0;
    Vec2 location;  // design coordinates
    Key key = Key::BACK;
};

class InputQueue {
public:
    void touchDown(Vec2 location, int touchId = 0)
    {
        events_.push_back({InputEvent::Kind::TOUCH_DOWN, touchId, location});
    }
    void touchMove(Vec2 location, int touchId = 0)
    {
        events_.push_back({InputEvent::Kind::TOUCH_MOVE, touchId, location});
    }
    void touchUp(Vec2 location, int touchId = 0) { events_.push_back({InputEvent::Kind::TOUCH_UP, touchId, location}); }
    void cancelAllTouches() { events_.push_back({InputEvent::Kind::TOUCH_CANCEL_ALL, 0, {}}); }
    void key(Key key)
    {
        InputEvent event{InputEvent::Kind::KEY, 0, {}};
        event.key = key;
        events_.push_back(event);
    }
    // A tap is a touch that begins and ends in the same frame.
    void tap(Vec2 location, int touchId = 0)
    {
        touchDown(location, touchId);
        touchUp(location, touchId);
    }

    bool empty() const { return events_.empty(); }
    // Delivers everything queued so far, in order.
    void deliver(TouchDispatcher& touches, KeypadDispatcher& keys);
    // Drops everything queued so far, unheard.
    void discard() { events_.clear(); }

    // One observer at a time; null removes it. Not owned.
    void setObserver(InputObserver* observer) { observer_ = observer; }
    InputObserver* getObserver() const { return observer_; }

private:
    std::vector<InputEvent> events_;
    InputObserver* observer_ = nullptr;
};

}  // namespace platform
