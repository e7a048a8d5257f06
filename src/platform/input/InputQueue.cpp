// Hands queued input to the dispatchers at the start of a frame.
#include "platform/input/InputQueue.h"

#include "platform/input/TouchDispatcher.h"

namespace platform {

void InputQueue::deliver(TouchDispatcher& touches, KeypadDispatcher& keys)
{
    std::vector<InputEvent> pending;
    pending.swap(events_);  // handlers may queue more input; it waits for the next frame
    if (observer_) observer_->inputFrameBegan();
    for (const InputEvent& event : pending) {
        if (observer_) observer_->inputDelivered(event);
        switch (event.kind) {
        case InputEvent::Kind::TOUCH_DOWN: touches.touchBegan(event.touchId, event.location); break;
        case InputEvent::Kind::TOUCH_MOVE: touches.touchMoved(event.touchId, event.location); break;
        case InputEvent::Kind::TOUCH_UP: touches.touchEnded(event.touchId, event.location); break;
        case InputEvent::Kind::TOUCH_CANCEL_ALL: touches.cancelAllTouches(); break;
        case InputEvent::Kind::KEY: keys.dispatch(event.key); break;
        }
    }
    if (observer_) observer_->inputFrameDelivered();
}

}  // namespace platform
