// What the window's events mean to the game: the left mouse button is the finger, Escape the back
// key and F1 the menu key; touches go to the director's input queue in design coordinates. F5 asks
// the host to start the running start point again from the files on disk.
#pragma once

#include <string>

#include "platform/base/Geometry.h"

union SDL_Event;

namespace platform {

class Director;

class WindowInput {
public:
    // What an event asks of the window itself, beyond the input it queued.
    enum class Request { NONE, QUIT, TOGGLE_FULLSCREEN, RESIZED, FOCUS_LOST, FOCUS_GAINED, RELOAD, KEY };

    // `pixelsPerPoint` converts the window's mouse coordinates to renderer pixels (high-DPI screens).
    Request handle(const SDL_Event& event, Director& director, Vec2 pixelsPerPoint = {1, 1});
    bool isFingerDown() const { return fingerDown_; }
    // After a KEY request: the name of a key the platform does not handle itself ("Space", "D").
    const std::string& keyName() const { return keyName_; }

private:
    bool fingerDown_ = false;
    std::string keyName_;
};

}  // namespace platform
