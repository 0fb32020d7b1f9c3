/*
 * Runs the optional callback first, so what it sets up is in the same frame.
 */
#include "app/pawdo/render_hook.h"

#include "app/pawdo/window.h"
#include "engine/render/gl/gl_renderer.h"

namespace desktop {

void RenderHook::render(engine::World& world) {
    if (beforeDraw_) beforeDraw_();
    renderer_->draw(world, window_->drawablePixels());
    window_->swap();
}

}  // namespace desktop
