// The world's render hook on the desktop: at the end of every tick the
// renderer draws the frame into the window and the window shows it.
// `beforeDraw` lets the app hand the renderer what it draws besides the
// world (its own on-screen stick) or keep the window's events flowing.
#pragma once

#include <functional>

#include "engine/world/engine_system.h"

namespace engine {
class GlRenderer;
}

namespace desktop {

class Window;

class RenderHook : public engine::EngineSystem {
public:
    RenderHook(engine::GlRenderer& renderer, Window& window, std::function<void()> beforeDraw = {})
        : renderer_(&renderer), window_(&window), beforeDraw_(std::move(beforeDraw)) {}

    void render(engine::World& world) override;

private:
    engine::GlRenderer* renderer_;
    Window* window_;
    std::function<void()> beforeDraw_;
};

}  // namespace desktop
