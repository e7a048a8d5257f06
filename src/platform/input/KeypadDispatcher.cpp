// Delivery of the back and menu keys.
#include "platform/input/KeypadDispatcher.h"

#include "platform/scene/Director.h"
#include "platform/trace/Trace.h"

#include <algorithm>

namespace platform {

// Calls registered handlers, held as plain unowned pointers, for each back or menu key. Dispatch
// walks a copy of the list but checks every entry against the live one, and the base destructor
// takes a dying handler off the Director's dispatcher while a Director is alive.
KeypadHandler::~KeypadHandler()
{
    if (Director* director = Director::getInstanceIfAlive()) director->getKeypadDispatcher().removeHandler(this);
}

void KeypadDispatcher::addHandler(KeypadHandler* handler)
{
    if (!hasHandler(handler)) handlers_.push_back(handler);
}

void KeypadDispatcher::removeHandler(KeypadHandler* handler)
{
    handlers_.erase(std::remove(handlers_.begin(), handlers_.end(), handler), handlers_.end());
}

bool KeypadDispatcher::hasHandler(const KeypadHandler* handler) const
{
    return std::find(handlers_.begin(), handlers_.end(), handler) != handlers_.end();
}

void KeypadDispatcher::dispatch(Key key)
{
    Trace::write(TraceEvent("key").add("key", key == Key::BACK ? "back" : "menu"));
    // The copy keeps the loop valid when a handler adds or removes others; one first added now
    // hears the next key.
    std::vector<KeypadHandler*> snapshot = handlers_;
    for (KeypadHandler* handler : snapshot) {
        if (!hasHandler(handler)) continue;  // removed by an earlier handler of this key
        if (key == Key::BACK)
            handler->keyBackClicked();
        else
            handler->keyMenuClicked();
    }
}

}  // namespace platform
