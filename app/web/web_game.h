// The game in a browser tab: the same world, renderer and input as the
// desktop game (SDL2's emscripten backend gives the canvas, its WebGL 2
// context, touches, the mouse and Web Audio), ticked once per animation
// frame by the browser instead of a loop of our own. The page has put the
// content, fonts and the save folder in place before this is made.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/pawdo/save_notices.h"
#include "app/pawdo/sdl_audio_output.h"
#include "app/pawdo/sdl_input.h"
#include "app/pawdo/window.h"
#include "app/sim/app_pause.h"
#include "app/web/save_journal.h"
#include "app/web/save_trouble.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/world/world.h"

namespace web {

class WebGame {
public:
    WebGame();
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // One animation frame: events, then one world tick for the time since the last frame.
    void frame();
    // The first touch or click of the page: sound may start from here on.
    void firstTouch();
    // The tab is going away or into the background: everything waiting is saved.
    void pageHidden();
    // The page was hidden, blurred, shown or focused: the app loop's pause
    // (no ticks, the sound's context suspended) starts or ends at once, as
    // the browser may run no frame until the page shows again.
    void pageAway(sim::AwayReason reason, bool away);
    const sim::AppPause& pause() const { return pause_; }
    // The browser's lasting copy of the save failed: the player is told.
    void saveTrouble(SaveTrouble trouble);
    // The page covers the game for good (another tab took the save, the
    // WebGL context was lost): the store commits, then no ticks, drawing or sound.
    void coverForPage();
    // The save notice waiting or shown, "" when none.
    const std::string& saveNotice() const { return notices_.current(); }

    engine::World& world() { return *world_; }
    desktop::Window& window() { return window_; }
    // Drawing can be paused (a test hook plays many steps within one frame).
    void setDrawing(bool on) { drawing_ = on; }
    bool drawing() const { return drawing_; }
    // While paused the world takes no ticks and nothing is drawn, so the
    // last frame stays on the canvas (the browser test's screenshots).
    void setPaused(bool on) { paused_ = on; }
    const engine::GlRenderer& renderer() const { return renderer_; }
    // How long each world tick took (milliseconds), since the last clear.
    const std::vector<double>& tickTimes() const { return tickTimes_; }
    void clearTickTimes() { tickTimes_.clear(); }

private:
    void draw();
    void drawPaused();
    void applySound();

    desktop::Window window_;
    engine::GlRenderer renderer_;
    std::unique_ptr<desktop::SdlAudioDevice> audio_;
    desktop::SaveNotices notices_{true};
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<desktop::SdlInput> input_;
    double lastFrame_ = 0;  // ms, emscripten_get_now
    bool drawing_ = true;
    bool paused_ = false;
    bool covered_ = false;
    SaveJournal journal_;
    sim::AppPause pause_;
    bool soundSuspended_ = false;
    bool firstFrameTold_ = false;
    std::vector<double> tickTimes_;
};

}  // namespace web
