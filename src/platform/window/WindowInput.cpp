// Translating SDL events into touches and keys.
#include "platform/window/WindowInput.h"

#include "platform/input/InputQueue.h"
#include "platform/scene/Director.h"

#include <SDL.h>

namespace platform {

WindowInput::Request WindowInput::handle(const SDL_Event& event, Director& director, Vec2 pixelsPerPoint)
{
    // Two steps: window points to renderer pixels, then pixels to design coordinates. With a scale
    // of 2, a click at (100, 50) is pixel (200, 100) before the director converts it.
    auto toDesign = [&](int x, int y) {
        return director.screenToDesign(
            {static_cast<float>(x) * pixelsPerPoint.x, static_cast<float>(y) * pixelsPerPoint.y});
    };
    InputQueue& queue = director.getInputQueue();
    switch (event.type) {
    case SDL_QUIT: return Request::QUIT;
    case SDL_MOUSEBUTTONDOWN:
        // A second press while the finger is down is dropped, so the queue gets one touchDown for
        // each touchUp or cancel.
        if (event.button.button == SDL_BUTTON_LEFT && !fingerDown_) {
            fingerDown_ = true;
            queue.touchDown(toDesign(event.button.x, event.button.y));
        }
        return Request::NONE;
    case SDL_MOUSEMOTION:
        // Hovering without the button held queues nothing, since a finger has no position while it
        // is lifted.
        if (fingerDown_) queue.touchMove(toDesign(event.motion.x, event.motion.y));
        return Request::NONE;
    case SDL_MOUSEBUTTONUP:
        // The flag also swallows a release whose touch was already cancelled by a loss of focus.
        if (event.button.button == SDL_BUTTON_LEFT && fingerDown_) {
            fingerDown_ = false;
            queue.touchUp(toDesign(event.button.x, event.button.y));
        }
        return Request::NONE;
    case SDL_KEYDOWN:
        // Auto-repeat is dropped before the switch, so holding F11 toggles full screen once.
        if (event.key.repeat) return Request::NONE;
        switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: queue.key(Key::BACK); return Request::NONE;
        case SDLK_F1:
        case SDLK_MENU: queue.key(Key::MENU); return Request::NONE;
        case SDLK_F11: return Request::TOGGLE_FULLSCREEN;
        case SDLK_F5: return Request::RELOAD;
        default:
            // Any other key goes to the host by name, for its own shortcuts.
            keyName_ = SDL_GetKeyName(event.key.keysym.sym);
            // keyName_ keeps this name until the next unhandled key replaces it; a key SDL has no
            // name for asks nothing of the host.
            return keyName_.empty() ? Request::NONE : Request::KEY;
        }
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return Request::RESIZED;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            // A finger that was down when the window went away never lifts over the game.
            if (fingerDown_) {
                // Cleared along with the cancel, so that a later button release does not queue a
                // touchUp for a touch that has ended.
                fingerDown_ = false;
                queue.cancelAllTouches();
            }
            return Request::FOCUS_LOST;
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Request::FOCUS_GAINED;
        case SDL_WINDOWEVENT_CLOSE: return Request::QUIT;
        default: return Request::NONE;
        }
    default: return Request::NONE;
    }
}

}  // namespace platform
