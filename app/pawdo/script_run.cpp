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
#include "app/pawdo/crash_for_test.h"
#include "app/pawdo/crash_notice.h"
#include "app/pawdo/frame_report.h"
#include "app/pawdo/game_log.h"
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
    // An empty file gives an empty string, not nullopt: the insertion then only sets the stream's
    // fail bit, and str() still works.
    text << in.rdbuf();
    return text.str();
}

// Every app the session starts draws each tick into the window and writes
// the log; the first is told of a crash report as the game would be.
void drawInWindow(sim::Session& session, Window& window, engine::GlRenderer& renderer, SaveNotices& notices,
                  GameLog& log, const std::filesystem::path& dataDir) {
    session.keepAppSetting("desktop-window", [&, dataDir, crashTold = false](engine::World& world) mutable {
        log.attach(world.log());
        notices.attach(world.store());
        if (!crashTold) {
            crashTold = true;
            if (std::optional<engine::SaveMessage> crash = crashNotice(dataDir)) notices.hear(*crash);
        }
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
    const std::filesystem::path dataDir = dataDirOf(options);
    sim::Session session(contentDirOf(options), dataDir);
    GameLog log(dataDir, options.verbose);
    drawInWindow(session, window, renderer, notices, log, dataDir);
    const int result = sim::runScript(*text, session, commands);
    if (options.crashForTest) crashForTest(*options.crashForTest);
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
    GameLog log(data.path(), options.verbose);
    drawInWindow(session, window, renderer, notices, log, data.path());
    return sim::runReplay(*text, *options.replay, session);
}

}  // namespace desktop
