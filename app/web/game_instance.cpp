#include "app/web/game_instance.h"

#include <emscripten.h>

#include <cassert>
#include <memory>

namespace web {

namespace {

std::unique_ptr<WebGame>& instance() {
    static std::unique_ptr<WebGame> game;
    return game;
}

}  // namespace

void startGame() {
    assert(!instance() && "the page starts one game");
    // If the constructor throws, the pointer stays empty and gameStarted stays false.
    instance() = std::make_unique<WebGame>();
}

WebGame& game() {
    assert(instance() && "the game has started");
    return *instance();
}

bool gameStarted() { return instance() != nullptr; }

}  // namespace web

// Called by the page (pawdo_page.js).
extern "C" {

EMSCRIPTEN_KEEPALIVE void pawdo_first_touch() {
    if (web::gameStarted()) web::game().firstTouch();
}

EMSCRIPTEN_KEEPALIVE void pawdo_page_hidden() {
    if (web::gameStarted()) web::game().pageHidden();
}

// The page went away for `reason` (a sim::AwayReason: 1 blurred, 4 hidden) or came back.
EMSCRIPTEN_KEEPALIVE void pawdo_page_away(int reason, int away) {
    if (web::gameStarted()) web::game().pageAway(static_cast<sim::AwayReason>(reason), away != 0);
}

// Whether the tap-to-resume cover is shown (a touch on it resumes the sound in the touch's handler).
EMSCRIPTEN_KEEPALIVE int pawdo_cover_shown() { return web::gameStarted() && web::game().pause().coverShown() ? 1 : 0; }

}
