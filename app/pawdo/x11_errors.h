// The X server's side of the window's end. Xlib's default handlers end the
// program at the first error: with no window manager, a window the server
// destroys makes the next draw a BadWindow error, and a connection the server
// closes (a client killed from outside, the server going away) ends it in
// the middle of a frame. These handlers turn the first into a request to stop
// (the game loop commits the save and exits 0) and the second into the last
// commit the game can make, then exit status 0. Nothing is installed when
// the window is not on X11 (Wayland, the offscreen driver).
//
// Xlib's handlers are the process's own, so their state is too.
#pragma once

#include <functional>

struct SDL_Window;

namespace desktop {

// `onConnectionLost` runs when the connection is gone; the process then exits 0.
void watchX11Window(SDL_Window* window, std::function<void()> onConnectionLost);
// Stops calling `onConnectionLost` (the objects it uses are going away).
void forgetX11ConnectionLost();
// The server has reported the window gone.
bool x11WindowGone();
// Waits for the server's answers to every request made so far, while these
// handlers still hear its errors: called once the window is destroyed, before
// SDL puts Xlib's default handlers back and closes the display.
void settleX11Requests();

}  // namespace desktop
