// Whether the desktop's window manager carries out full-screen requests. On X11 full screen is a
// request to the window manager; with none running (a bare X server, a kiosk) nobody acts on it,
// the window keeps its size while SDL reports the screen's, and the game must cover the screen itself.
#pragma once

struct SDL_Window;

namespace platform {

// False only on X11 when no window manager announces full-screen support; true elsewhere.
bool windowManagerShowsFullScreen(SDL_Window* window);

}  // namespace platform
