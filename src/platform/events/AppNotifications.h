// The names under which the application posts its comings and goings to the notification centre,
// for the screens that answer them.
#pragma once

namespace platform {

// The game goes to the background (the phone's home button, a call, the desktop window's focus
// lost): posted after the frame loop and the music have stopped.
inline constexpr const char* kDidEnterBackgroundNotification = "app_did_enter_background";

}  // namespace platform
