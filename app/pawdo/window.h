// The game's window: SDL2 with an OpenGL ES 3.0 context and vsync. Opening
// it fails with WindowError naming what was missing (no display, no GL ES
// 3.0), so the program can say so instead of crashing.
#pragma once

#include <stdexcept>
#include <cstdint>
#include <string>

#include "engine/math/math.h"

struct SDL_Window;

namespace desktop {

struct WindowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct WindowSettings {
    int width = 540;    // portrait, a phone's shape
    int height = 960;
    bool resizable = true;
    bool visible = true;
    // A game a person plays needs a real display; scripts and benchmarks
    // may also draw into SDL's offscreen driver, which shows nothing.
    bool needsDisplay = true;
};

// Asks Mesa, before the program starts any thread, to run its GL on a
// thread of its own unless the environment already says (mesa_glthread;
// MESA_DEBUG=silent with it, so Mesa does not note the setting each launch):
// GL calls are then queued, so the driver's work at the first frame (its
// shader variants, the streams' copies) runs beside the game's own, about
// 10 ms sooner to the first home frame on llvmpipe. Other drivers ignore it.
void preferGlThread();

class Window {
public:
    explicit Window(const WindowSettings& settings);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    engine::Vec2 drawablePixels() const;
    engine::Vec2 pointSize() const;
    // Window points to drawable pixels (they differ on high-density screens).
    engine::Vec2 pointsToPixels(engine::Vec2 points) const;
    void swap();
    void toggleFullscreen();
    // The display's refresh rate, 60 when it does not say.
    int refreshRate() const;
    bool hasVsync() const { return vsync_; }
    std::uint32_t id() const;
    SDL_Window* sdlWindow() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool vsync_ = false;
};

}  // namespace desktop
