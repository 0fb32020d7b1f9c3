#include "app/pawdo/x11_errors.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>

namespace desktop {

namespace {

Display* watchedDisplay = nullptr;
unsigned long watchedWindow = 0;
bool windowGone = false;
bool otherErrorTold = false;
std::function<void()> connectionLost;

int onError(Display*, XErrorEvent* error) {
    if (error->resourceid == watchedWindow || error->error_code == BadWindow || error->error_code == BadDrawable) {
        windowGone = true;
    } else if (!otherErrorTold) {
        otherErrorTold = true;
        std::fprintf(stderr, "pawdo: the X server reported error %d (request %d); playing on\n", error->error_code,
                     error->request_code);
    }
    return 0;
}

int onConnectionLost(Display*) {
    std::fprintf(stderr, "pawdo: the X server closed the connection; the game stops\n");
    if (connectionLost) connectionLost();
    _exit(0);  // Xlib would exit(1) on return; the display is gone, so are exit-time handlers that use it
}

}  // namespace

void watchX11Window(SDL_Window* window, std::function<void()> onConnectionLostThen) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    watchedDisplay = info.info.x11.display;
    watchedWindow = info.info.x11.window;
    connectionLost = std::move(onConnectionLostThen);
    XSetErrorHandler(onError);
    XSetIOErrorHandler(onConnectionLost);
}

void forgetX11ConnectionLost() { connectionLost = nullptr; }

bool x11WindowGone() { return windowGone; }

void settleX11Requests() {
    if (watchedDisplay) XSync(watchedDisplay, False);
}

}  // namespace desktop
