// The desktop's own battle keys (Space pauses and resumes, D switches double speed, as the top
// bar's buttons do) and the host's answer to the game's request to close.
#pragma once

#include <string>
#include <vector>

namespace host {

enum class DesktopKey { PAUSE, SPEED };

// Keys wait here from the moment they are pressed (or scripted) until the start of the next frame.
class DesktopKeys {
public:
    void press(DesktopKey key) { pending_.push_back(key); }
    // Hands every waiting key to the battle on stage; without one they are dropped.
    void deliver();
    bool empty() const { return pending_.empty(); }

    // A key pressed in the window, by name: Space and D are the battle's; others are not the host's.
    void pressNamed(const std::string& name);

private:
    std::vector<DesktopKey> pending_;
};

// The bridge's host calls on the desktop: each is already traced; "CPP_exit" asks the run to end
// (the window closes, a headless run stops after the frame).
void installDesktopHostCalls(bool windowed);
bool isExitRequested();
void clearExitRequest();

}  // namespace host
