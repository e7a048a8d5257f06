// Asking the X server whether a window manager supports full screen (its _NET_SUPPORTED list).
#include "platform/window/WindowManagerCheck.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <vector>

namespace platform {

#if defined(SDL_VIDEO_DRIVER_X11)
namespace {

// SDL links Xlib itself; the game does not, so its few calls are looked up in the loaded library.
struct Xlib {
    decltype(&XInternAtom) internAtom = nullptr;
    decltype(&XGetWindowProperty) getWindowProperty = nullptr;
    decltype(&XFree) free = nullptr;
    decltype(&XDefaultRootWindow) defaultRootWindow = nullptr;
};

template <typename Function>
void lookUp(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(SDL_LoadFunction(library, name));
}

// The 32-bit items of the root window's property `name` (Xlib hands them back as longs); empty
// when it is not set.
std::vector<unsigned long> rootProperty(const Xlib& x, Display* display, Atom name, Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    if (x.getWindowProperty(display, x.defaultRootWindow(display), name, 0, 1024, False, type, &actualType, &format,
                            &count, &remaining, &data) != Success)
        return items;
    if (data && actualType == type && format == 32) {
        const auto* first = reinterpret_cast<const unsigned long*>(data);
        items.assign(first, first + count);
    }
    if (data) x.free(data);
    return items;
}

}  // namespace

bool windowManagerShowsFullScreen(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    void* library = SDL_LoadObject("libX11.so.6");
    if (!library) return true;
    Xlib x;
    lookUp(library, "XInternAtom", x.internAtom);
    lookUp(library, "XGetWindowProperty", x.getWindowProperty);
    lookUp(library, "XFree", x.free);
    lookUp(library, "XDefaultRootWindow", x.defaultRootWindow);
    bool shows = true;
    if (x.internAtom && x.getWindowProperty && x.free && x.defaultRootWindow) {
        Display* display = info.info.x11.display;
        Atom check = x.internAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
        Atom supported = x.internAtom(display, "_NET_SUPPORTED", False);
        Atom fullScreen = x.internAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
        // A running manager names its check window on the root and lists the states it supports.
        std::vector<unsigned long> supports = rootProperty(x, display, supported, XA_ATOM);
        shows = !rootProperty(x, display, check, XA_WINDOW).empty() &&
                std::find(supports.begin(), supports.end(), fullScreen) != supports.end();
    }
    SDL_UnloadObject(library);
    return shows;
}
#else
bool windowManagerShowsFullScreen(SDL_Window*) { return true; }
#endif

}  // namespace platform
