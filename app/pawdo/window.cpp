#include "app/pawdo/window.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#ifndef __EMSCRIPTEN__
#include "app/pawdo/x11_errors.h"
#endif
#include "engine/render/gl/gl_renderer.h"

namespace desktop {

namespace {

std::string sdlError() { return SDL_GetError(); }

// SDL falls back to drivers that show nothing when there is no display.
bool isInvisibleDriver(const char* driver) {
    return driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

void requireGles3() {
    const std::string version = engine::GlRenderer::contextVersion();
    // Only the start is compared: "OpenGL ES 3.2 Mesa" passes, while "OpenGL ES 2.0" or an empty
    // string throws.
    if (version.rfind("OpenGL ES 3", 0) != 0)
        throw WindowError("no OpenGL ES 3.0: the context reports \"" + (version.empty() ? "nothing" : version) +
                          "\" (install Mesa: libgl1-mesa-dri, libegl-mesa0, libgles2)");
}

}  // namespace

void preferGlThread() {
    if (std::getenv("mesa_glthread")) return;  // the player's own choice
    // mesa_glthread is unset here, so the 1 overwrites nothing; the 0 below keeps a MESA_DEBUG
    // that is already set.
    setenv("mesa_glthread", "true", 1);
    // Mesa would note at every launch that an option came from the
    // environment; silent, a release Mesa prints nothing, as by default.
    setenv("MESA_DEBUG", "silent", 0);
}

Window::Window(const WindowSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw WindowError("no display: SDL cannot start video (" + sdlError() +
                          "); run it on a desktop, or under xvfb-run -a for a virtual one");
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    // SDL's start can succeed on a driver that shows nothing, so the driver is looked at too. A
    // non-empty SDL_VIDEODRIVER counts as a deliberate choice and passes.
    if (settings.needsDisplay && isInvisibleDriver(SDL_GetCurrentVideoDriver()) && !(chosen && *chosen)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("no display: neither X11 nor Wayland answers (DISPLAY and WAYLAND_DISPLAY unset?); "
                          "run it on a desktop, or under xvfb-run -a for a virtual one");
    }
    // Set before the window is created, as SDL chooses the window's pixel format from these.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    std::uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= settings.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    window_ = SDL_CreateWindow("Pawdo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                               settings.height, flags);
    if (!window_) {
        // Copied before the clean-up, whose own SDL calls may replace the message.
        const std::string why = sdlError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("no window: " + why + " (is there an OpenGL ES driver? install Mesa: libgl1-mesa-dri)");
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::string why = sdlError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError("no OpenGL ES 3.0 context: " + why + " (install Mesa: libgl1-mesa-dri, libegl-mesa0)");
    }
    try {
        requireGles3();
    } catch (...) {
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw;
    }
    // Acts on the current context, which creating it made current; a refusal is no error and only
    // leaves vsync_ false.
    vsync_ = SDL_GL_SetSwapInterval(1) == 0;
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
#ifndef __EMSCRIPTEN__
    settleX11Requests();  // a window the server destroyed answers these with errors
#endif
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

engine::Vec2 Window::drawablePixels() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

engine::Vec2 Window::pointSize() const {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

engine::Vec2 Window::pointsToPixels(engine::Vec2 points) const {
    const engine::Vec2 size = pointSize();
    // A 540 by 960 window with 1080 by 1920 pixels turns point (100, 50) into (200, 100). A zero
    // size cannot be divided by, so the points come back unchanged.
    if (size.x <= 0 || size.y <= 0) return points;
    return points * (drawablePixels() / size);
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

void Window::toggleFullscreen() {
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

int Window::refreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    // mode is filled only when the call succeeds, so refresh_rate must be read last.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    return 60;
}

std::uint32_t Window::id() const { return SDL_GetWindowID(window_); }

}  // namespace desktop
