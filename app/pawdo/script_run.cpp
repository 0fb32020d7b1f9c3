#include "app/pawdo/script_run.h"

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <utility>

#include "app/pawdo/app_paths.h"
#include "app/pawdo/frame_report.h"
#include "app/pawdo/png_file.h"
#include "app/pawdo/render_hook.h"
#include "app/pawdo/save_notices.h"
#include "app/pawdo/window.h"
#include "app/sim/commands.h"
#include "app/sim/runner.h"
#include "app/sim/session.h"
#include "engine/render/gl/gl_renderer.h"

namespace desktop {

namespace {

constexpr int kPictureFailed = 3;

RgbaImage imageOf(engine::FramePixels frame) { return {frame.width, frame.height, std::move(frame.rgba)}; }

// The window stays responsive while the script runs; what the player does
// to it does not change the script.
void drainEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
}

int savePicture(const Options& options, Window& window, engine::GlRenderer& renderer, sim::Session& session) {
    if (!session.started()) {
        std::fprintf(stderr, "pawdo: the script never started the app, so there is no frame to save\n");
        return kPictureFailed;
    }
    renderer.draw(session.world(), window.drawablePixels());
    try {
        if (options.screenshot) writePng(*options.screenshot, imageOf(renderer.readFrame()));
        if (options.frameReport) writeFrameReport(*options.frameReport, frameReport(renderer, session.world()));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pawdo: %s\n", e.what());
        return kPictureFailed;
    }
    window.swap();
    return 0;
}

}  // namespace

int runScriptInWindow(const Options& options) {
    std::ifstream in(*options.script);
    if (!in) {
        std::fprintf(stderr, "pawdo: cannot read %s\n", options.script->c_str());
        return sim::kMalformedScript;
    }
    std::stringstream text;
    text << in.rdbuf();

    Window window({options.width, options.height, false, true, false});
    engine::GlRenderer renderer;
    sim::CommandTable commands;
    sim::addAllCommands(commands);
    SaveNotices notices(false);  // the session prints the store's lines itself
    sim::Session session(contentDirOf(options), dataDirOf(options));
    session.keepAppSetting("desktop-window", [&](engine::World& world) {
        notices.attach(world.store());
        world.addSystem(std::make_unique<RenderHook>(renderer, window, [&] {
            drainEvents();
            renderer.setNotice(notices.shown(SaveNotices::Clock::now()));
        }));
    });
    const int result = sim::runScript(text.str(), session, commands);
    if (!options.screenshot && !options.frameReport) return result;
    const int saved = savePicture(options, window, renderer, session);
    return saved != 0 ? saved : result;
}

}  // namespace desktop
