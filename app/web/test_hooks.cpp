// What the browser test (tests/web/) asks of the running game, called from
// the page's JavaScript: where a button is on the page, the boxes of the
// buttons and texts shown, which scene runs, save keys, the autopilot, a
// frame report beside a screenshot, and tick times. Nothing here changes
// how a player's game plays.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "app/pawdo/frame_report.h"
#include "app/sim/autopilot.h"
#include "app/sim/stage_start.h"
#include "app/sim/state_hash.h"
#include "app/web/game_instance.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace {

// Texts handed to JavaScript stay valid until the next call that returns one.
const char* handOut(std::string text) {
    static std::string kept;
    kept = std::move(text);
    return kept.c_str();
}

// Where the canvas sits on the page (it may stand inside the screen's safe area).
EM_JS(void, pawdo_canvas_offset, (float* out), {
    var box = Module.canvas.getBoundingClientRect();
    HEAPF32[out >> 2] = box.left;
    HEAPF32[(out >> 2) + 1] = box.top;
});

// Canvas units to CSS pixels of the page.
struct PageView {
    engine::CanvasView view;
    engine::Vec2 perPoint{1, 1};  // drawable pixels per CSS pixel
    engine::Vec2 canvasOffset{0, 0};

    static PageView of(web::WebGame& game) {
        PageView page;
        const engine::Vec2 drawable = game.window().drawablePixels();
        page.view = engine::fitCanvas(drawable);
        page.perPoint = drawable / game.window().pointSize();
        float offset[2] = {0, 0};
        pawdo_canvas_offset(offset);
        page.canvasOffset = {offset[0], offset[1]};
        return page;
    }
    engine::Vec2 toPage(engine::Vec2 canvasPoint) const {
        return canvasOffset + view.toWindow(canvasPoint) / perPoint;
    }
    // [left, top, right, bottom]
    nlohmann::json box(const engine::UiBox& box) const {
        const engine::Vec2 topLeft = toPage({box.min.x, box.max.y});
        const engine::Vec2 bottomRight = toPage({box.max.x, box.min.y});
        return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    }
};

bool hasArea(const engine::UiBox& box) { return box.size().x > 0.5f && box.size().y > 0.5f; }

}  // namespace

extern "C" {

// The centre of a shown button in CSS pixels of the page ([x, y] into `out`); 0 when there is none.
EMSCRIPTEN_KEEPALIVE int pawdo_test_button(const char* name, float* out) {
    web::WebGame& game = web::game();
    engine::SceneObject* object = game.world().find(name);
    if (!object || !object->getComponent<engine::UiButton>()) return 0;
    const engine::Vec2 point = PageView::of(game).toPage(engine::canvasBox(*object).centre());
    out[0] = point.x;
    out[1] = point.y;
    return 1;
}

// Every shown button that takes presses and every shown text with
// something to say, with their boxes in CSS pixels of the page, as JSON:
// {"buttons": [{"name", "box": [left, top, right, bottom], "touch": [...]}], "texts": [...]}
// (a button's touch box is its box and its touch margin).
EMSCRIPTEN_KEEPALIVE const char* pawdo_test_ui_boxes() {
    web::WebGame& game = web::game();
    const PageView page = PageView::of(game);
    nlohmann::json buttons = nlohmann::json::array(), texts = nlohmann::json::array();
    for (engine::SceneObject* object : game.world().objects()) {
        if (object->isDestroyed() || !object->isShown()) continue;
        const engine::UiBox box = engine::canvasBox(*object);
        if (!hasArea(box)) continue;
        const auto* button = object->getComponent<engine::UiButton>();
        if (button && button->interactable)
            buttons.push_back({{"name", object->name()}, {"box", page.box(box)}, {"touch", page.box(button->touchBox())}});
        const auto* text = object->getComponent<engine::UiText>();
        if (text && !text->text.empty()) texts.push_back({{"name", object->name()}, {"box", page.box(box)}});
    }
    return handOut(nlohmann::json{{"buttons", buttons}, {"texts", texts}}.dump());
}

EMSCRIPTEN_KEEPALIVE const char* pawdo_test_scene() { return handOut(web::game().world().sceneName()); }

EMSCRIPTEN_KEEPALIVE int pawdo_test_save_int(const char* key) { return web::game().world().store().readInt(key); }

// Plays the running stage with the autopilot inside this one call, without
// drawing; returns "clear", "fail", "timeout", "covered" or "error: ...".
EMSCRIPTEN_KEEPALIVE const char* pawdo_test_autopilot(int maxSteps) {
    web::WebGame& game = web::game();
    game.setDrawing(false);
    std::string result;
    try {
        sim::Autopilot autopilot(game.world(), [](const sim::AutopilotNote&) {});
        result = autopilot.run(maxSteps).result;
    } catch (const sim::AutopilotError& e) {
        result = std::string("error: ") + e.what();
    }
    game.setDrawing(true);
    return handOut(result);
}

// A normal run of stage N, as a designer's preview opens it.
EMSCRIPTEN_KEEPALIVE void pawdo_test_start_stage(int stage) { sim::startStageDirectly(web::game().world(), stage); }

// Holds the scripted stick (x right, y forward, each -1 to 1).
EMSCRIPTEN_KEEPALIVE void pawdo_test_hold_stick(float x, float y) {
    engine::requireInputSystem(web::game().world()).devices().scripted().setMove({x, y});
}

EMSCRIPTEN_KEEPALIVE void pawdo_test_pause(int on) { web::game().setPaused(on != 0); }

// The save notice waiting or on screen, "" when none.
EMSCRIPTEN_KEEPALIVE const char* pawdo_test_save_notice() { return handOut(web::game().saveNotice()); }

// The world's state hash (scene, save entries, every object's pose), as
// sixteen hex digits: unchanged while the world takes no ticks.
EMSCRIPTEN_KEEPALIVE const char* pawdo_test_state_hash() {
    return handOut(sim::hashText(sim::worldStateHash(web::game().world())));
}

// The app loop's pause: "running", "away" or "tap-to-resume".
EMSCRIPTEN_KEEPALIVE const char* pawdo_test_pause_state() {
    return handOut(sim::pauseStateName(web::game().pause().state()));
}

// The on-screen stick as the input devices read it ([x, y] into `out`).
EMSCRIPTEN_KEEPALIVE void pawdo_test_virtual_stick(float* out) {
    const engine::Vec2 stick = engine::requireInputSystem(web::game().world()).devices().virtualStick().leftStick();
    out[0] = stick.x;
    out[1] = stick.y;
}

// What the last drawn frame showed, as pawdo --frame-report writes it.
EMSCRIPTEN_KEEPALIVE const char* pawdo_test_frame_report() {
    web::WebGame& game = web::game();
    return handOut(desktop::frameReport(game.renderer(), game.world()).dump());
}

// Tick times since the last clear, in milliseconds: the count, then the
// median, 99th percentile and worst ([n, median, p99, worst] into `out`).
EMSCRIPTEN_KEEPALIVE void pawdo_test_tick_times(double* out, int clear) {
    web::WebGame& game = web::game();
    std::vector<double> times = game.tickTimes();
    std::sort(times.begin(), times.end());
    const auto at = [&](double q) { return times.empty() ? 0.0 : times[static_cast<std::size_t>(q * double(times.size() - 1))]; };
    out[0] = static_cast<double>(times.size());
    out[1] = at(0.5);
    out[2] = at(0.99);
    out[3] = times.empty() ? 0.0 : times.back();
    if (clear) game.clearTickTimes();
}

}
