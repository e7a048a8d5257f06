// Space and D for the battle, and the host's answer to the bridge's exit.
#include "app/desktop/DesktopKeys.h"

#include "framework/TivBridge.h"
#include "platform/window/DesktopWindow.h"
#include "screens/battle/LayerGamePlay.h"

namespace host {

namespace {

bool s_exitRequested = false;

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

void DesktopKeys::pressNamed(const std::string& name)
{
    if (name == "Space") press(DesktopKey::PAUSE);
    if (name == "D") press(DesktopKey::SPEED);
}

void installDesktopHostCalls(bool windowed)
{
    s_exitRequested = false;
    korvanel::TivBridge::setHostHandler([windowed](const std::string& method, int) {
        if (method != "CPP_exit") return;
        s_exitRequested = true;
        if (!windowed) return;
        platform::requestWindowClose();
    });
}

bool isExitRequested() { return s_exitRequested; }

void clearExitRequest()
{
    s_exitRequested = false;
    korvanel::TivBridge::setHostHandler({});
}

}  // namespace host
