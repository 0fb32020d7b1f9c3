// pawdo for the browser: the page (index.html, pawdo_page.js) loads the
// content, the fonts and the saves, then starts this.
// The browser calls one frame per animation frame; main returns to it at
// once, so nothing blocks the page.
#include <emscripten.h>

#include <cstdio>
#include <memory>

#include "app/pawdo/window.h"
#include "app/web/game_instance.h"
#include "app/web/web_game.h"
#include "engine/content/content_error.h"
#include "engine/render/gl/gl_renderer.h"

namespace {

void frame() { web::game().frame(); }

EM_JS(void, pawdo_show_failure, (const char* why), {
    if (Module.pawdoFailed) Module.pawdoFailed(UTF8ToString(why));
});

// No WebGL 2 context: the page says in the player's words what is needed
// (pawdo_graphics.js); the reason stays on the console.
EM_JS(void, pawdo_show_cannot_draw, (const char* why), {
    if (typeof pawdoCannotDraw == 'function') pawdoCannotDraw(UTF8ToString(why));
    else if (Module.pawdoFailed) Module.pawdoFailed(UTF8ToString(why));
});

// The page shows the reason instead of the game.
int cannotStart(const char* what) {
    std::fprintf(stderr, "pawdo: %s\n", what);
    pawdo_show_failure(what);
    return 4;
}

int cannotDraw(const char* what) {
    std::fprintf(stderr, "pawdo: %s\n", what);
    pawdo_show_cannot_draw(what);
    return 4;
}

}  // namespace

int main() {
    try {
        web::startGame();
    } catch (const desktop::WindowError& e) {
        return cannotDraw(e.what());
    } catch (const engine::GlError& e) {
        return cannotDraw(e.what());
    } catch (const engine::FontError& e) {
        return cannotStart(e.what());
    } catch (const engine::ContentError& e) {
        return cannotStart(e.what());
    }
    // The browser's animation frames (0), and main's stack stays as it is.
    emscripten_set_main_loop(frame, 0, 1);
    return 0;
}
