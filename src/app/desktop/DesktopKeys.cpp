// Reading Space and D from the window and answering the bridge's exit.
#include "app/desktop/DesktopKeys.h"

#include "framework/TivBridge.h"
#include "screens/battle/LayerGamePlay.h"

#include <SDL.h>

namespace host {

namespace {

bool s_exitRequested = false;

int watchKeys(void* userData, SDL_Event* event)
{
    auto* keys = static_cast<DesktopKeys*>(userData);
    if (event->type != SDL_KEYDOWN || event->key.repeat) return 1;
    if (event->key.keysym.sym == SDLK_SPACE) keys->press(DesktopKey::PAUSE);
    if (event->key.keysym.sym == SDLK_d) keys->press(DesktopKey::SPEED);
    return 1;
}

DesktopKeys* s_watched = nullptr;

}  // namespace

void DesktopKeys::deliver()
{
    std::vector<DesktopKey> keys;
    keys.swap(pending_);
    for (DesktopKey key : keys) {
        LayerGamePlay* battle = LayerGamePlay::runningBattle();
        if (!battle) continue;
        if (key == DesktopKey::PAUSE)
            battle->onPauseKey();
        else
            battle->onSpeedKey();
    }
}

void DesktopKeys::watchWindowKeys(DesktopKeys* keys)
{
    if (s_watched) SDL_DelEventWatch(watchKeys, s_watched);
    s_watched = keys;
    if (keys) SDL_AddEventWatch(watchKeys, keys);
}

void installDesktopHostCalls(bool windowed)
{
    s_exitRequested = false;
    korvanel::TivBridge::setHostHandler([windowed](const std::string& method, int) {
        if (method != "CPP_exit") return;
        s_exitRequested = true;
        if (!windowed) return;
        // The window's loop ends on the quit event, as when its close button is pressed.
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
    });
}

bool isExitRequested() { return s_exitRequested; }

void clearExitRequest()
{
    s_exitRequested = false;
    korvanel::TivBridge::setHostHandler({});
}

}  // namespace host
