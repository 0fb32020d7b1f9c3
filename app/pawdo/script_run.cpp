#include "app/pawdo/script_run.h"

#include <SDL.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <sstream>
#include <utility>

#include "app/pawdo/app_paths.h"
#include "app/pawdo/frame_report.h"
#include "app/pawdo/png_file.h"
#include "app/pawdo/render_hook.h"
#include "app/pawdo/save_notices.h"
#include "app/pawdo/window.h"
#include "app/sim/commands.h"
#include "app/sim/replay.h"
#include "app/sim/runner.h"
#include "app/sim/scratch_dir.h"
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
    // A script that ends paused behind the tap-to-resume cover shows the cover.
    renderer.setPauseCover(sim::coverText(session.pause(), session.world().device().language));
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

std::optional<std::string> readText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "pawdo: cannot read %s\n", file.c_str());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every app the session starts draws each tick into the window.
void drawInWindow(sim::Session& session, Window& window, engine::GlRenderer& renderer, SaveNotices& notices) {
    session.keepAppSetting("desktop-window", [&](engine::World& world) {
        notices.attach(world.store());
        world.addSystem(std::make_unique<RenderHook>(renderer, window, [&] {
            drainEvents();
            renderer.setNotice(notices.shown(SaveNotices::Clock::now(), world.device().language));
        }));
    });
}

}  // namespace

int runScriptInWindow(const Options& options) {
    const std::optional<std::string> text = readText(*options.script);
    if (!text) return sim::kMalformedScript;

    Window window({options.width, options.height, false, true, false});
    engine::GlRenderer renderer;
    sim::CommandTable commands;
    sim::addAllCommands(commands);
    SaveNotices notices(false);  // the session prints the store's lines itself
    sim::Session session(contentDirOf(options), dataDirOf(options));
    drawInWindow(session, window, renderer, notices);
    const int result = sim::runScript(*text, session, commands);
    if (!options.screenshot && !options.frameReport) return result;
    const int saved = savePicture(options, window, renderer, session);
    return saved != 0 ? saved : result;
}

// A replay starts from the save its recording holds, on a data directory
// of its own.
int runReplayInWindow(const Options& options) {
    const std::optional<std::string> text = readText(*options.replay);
    if (!text) return sim::kMalformedScript;
    Window window({options.width, options.height, false, true, false});
    engine::GlRenderer renderer;
    SaveNotices notices(false);
    const sim::ScratchDir data("pawdo-replay");
    sim::Session session(contentDirOf(options), data.path());
    drawInWindow(session, window, renderer, notices);
    return sim::runReplay(*text, *options.replay, session);
}

}  // namespace desktop
