#include "app/pawdo/game_loop.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

#include "app/pawdo/analytics_upload.h"
#include "app/pawdo/app_paths.h"
#include "app/pawdo/crash_notice.h"
#include "app/pawdo/crash_report.h"
#include "app/pawdo/exit_signals.h"
#include "app/pawdo/frame_pacer.h"
#include "app/pawdo/game_log.h"
#include "app/pawdo/render_hook.h"
#include "app/pawdo/save_notices.h"
#include "app/pawdo/sdl_audio_output.h"
#include "app/pawdo/sdl_input.h"
#include "app/pawdo/window.h"
#include "app/pawdo/world_start.h"
#include "app/pawdo/x11_errors.h"
#include "app/sim/app_pause.h"
#include "app/sim/recording.h"
#include "app/sim/scratch_dir.h"
#include "app/sim/stage_start.h"
#include "app/sim/state_hash.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/save/save.h"
#include "engine/services/analytics/json_lines_analytics.h"
#include "game/core/scene_names.h"
#include "game/game_world.h"

namespace desktop {

namespace {

// No stick gives an empty result, which is passed on to the renderer each frame just as a present
// one is.
std::optional<engine::StickDrawing> drawingOf(const std::optional<OwnStick>& stick) {
    if (!stick) return std::nullopt;
    return engine::StickDrawing{stick->base, stick->knob, PointerRouter::kStickRadius, true};
}

std::unique_ptr<engine::World> makeWorld(const Options& options, const std::filesystem::path& dataDir,
                                         std::uint32_t seed, const std::string& uploadUrl) {
    std::unique_ptr<engine::World> world =
        game::makeGameWorld({contentDirOf(options), dataDir, seed, engine::systemLanguage()});
    announceAnalyticsUpload(*world, uploadUrl);
    return world;
}

// While recording, the clock starts at this minute and runs with the game,
// and every tick lasts one refresh, so that a replay takes the same steps.
std::unique_ptr<sim::Recorder> startRecording(const Options& options, engine::World& world, float frameSeconds,
                                              std::uint32_t seed) {
    engine::LocalDateTime now = engine::DeviceClock().now();
    now.second = 0;
    // The world's clock and the recording's start get the same value, seconds cut to zero, so both
    // begin from one moment.
    world.device().clock.set(now);
    auto recorder = std::make_unique<sim::Recorder>(
        *options.record, sim::RecordingStart{contentDirOf(options), seed, frameSeconds, world.device().language, now});
    // Names the first scene but does not load it; playGame does that afterwards through
    // startScene.
    recorder->appStarted(world, std::string(game::scenes::First));
    return recorder;
}

void startScene(const Options& options, engine::World& world) {
    if (options.stage) {
        sim::startStageDirectly(world, *options.stage);
        return;
    }
    world.loadScene(game::scenes::First);
    world.runSceneStarts();
}

// A paused frame ticks nothing; behind the tap-to-resume cover it is still
// drawn, the world as it stopped under the cover. Away, the window keeps its last frame.
void drawPaused(engine::GlRenderer& renderer, Window& window, engine::World& world, const sim::AppPause& pause) {
    if (!pause.coverShown()) return;
    renderer.setPointerStick(std::nullopt);
    renderer.setPauseCover(sim::coverText(pause, world.device().language));
    renderer.draw(world, window.drawablePixels());
    window.swap();
}

std::string whyStopped() {
    if (exitSignal() != 0) return std::string("the game was asked to stop (") + exitSignalName(exitSignal()) + ")";
    if (x11WindowGone()) return "the X server destroyed the window";
    return "the window was closed";
}

}  // namespace

int playGame(const Options& options) {
    // A stage preview plays on a save of its own unless a data directory is given.
    std::optional<sim::ScratchDir> scratch;
    if (options.stage && !options.dataDir) scratch.emplace("pawdo-stage");
    const std::filesystem::path dataDir = scratch ? scratch->path() : dataDirOf(options);
    if (scratch) installCrashReport(dataDir, PAWDO_VERSION);
    installExitSignals();
    GameLog log(dataDir, options.verbose);
    std::future<std::string> contentHash = std::async(std::launch::async, [dir = contentDirOf(options)] {
        return sim::hashText(sim::contentHash(dir));
    });

    SaveNotices notices(true);  // before the world: it hears the world's last store message
    const auto seed = static_cast<std::uint32_t>(std::time(nullptr));
    // A recording sets the clock, and a preview the stage, before the first scene.
    const bool plainStart = !options.record && !options.stage;
    std::string uploadProblem;
    const std::string uploadUrl = analyticsUploadUrl(uploadProblem);
    if (!uploadProblem.empty()) std::fprintf(stderr, "pawdo: %s\n", uploadProblem.c_str());
    WorldStart start([&] { return makeWorld(options, dataDir, seed, uploadUrl); },
                     plainStart ? WorldStart::Begin([&](engine::World& w) { startScene(options, w); }) : nullptr);
    Window window({options.width, options.height, true, true});
    start.windowOpened();
    engine::GlRenderer renderer;
    const std::string content = contentHash.get();
    log.started(PAWDO_VERSION, content, contentDirOf(options), engine::GlRenderer::contextDescription(), dataDir);
    std::string soundProblem;
    std::unique_ptr<SdlAudioDevice> audio = SdlAudioDevice::open(soundProblem);
    if (!audio) std::fprintf(stderr, "pawdo: %s; playing without sound\n", soundProblem.c_str());

    std::unique_ptr<engine::World> world = start.take();
    engine::setAnalyticsApp(*world, {PAWDO_VERSION, content, "desktop"});
    std::unique_ptr<engine::AnalyticsUploader> upload = startAnalyticsUpload(dataDir, uploadUrl);
    if (!uploadProblem.empty()) log.write(uploadProblem);
    if (upload) log.write("analytics lines are uploaded to " + uploadUrl);
    if (audio) world->addService<engine::AudioOutput>(std::make_unique<SdlAudioOutput>(*audio));
    log.attach(world->log());
    notices.attach(world->store());
    if (std::optional<engine::SaveMessage> crash = crashNotice(dataDir)) {
        log.write(crash->line);
        notices.hear(*crash);
    }
    // The connection may go in the middle of a tick, whose writes are then
    // left out: the save keeps the last tick's commit whole.
    bool midTick = false;
    watchX11Window(window.sdlWindow(), [&] {
        if (!midTick) world->store().commit();
        log.write(midTick ? "the X server closed the connection; the save holds the last tick"
                          : "the X server closed the connection; the save is committed");
    });
    sim::AppPause pause;
    SdlInput input(window, *world, pause);
    world->addSystem(std::make_unique<RenderHook>(renderer, window, [&] {
        renderer.setPointerStick(drawingOf(input.pointers().ownStick()));
        renderer.setNotice(notices.shown(SaveNotices::Clock::now(), world->device().language));
        renderer.setPauseCover("");
    }));
    world->addSceneListener([&](const std::string&) { input.sceneChanged(); });
    const float refresh = 1.0f / static_cast<float>(window.refreshRate() > 0 ? window.refreshRate() : 60);
    std::unique_ptr<sim::Recorder> recorder;
    if (options.record) {
        recorder = startRecording(options, *world, refresh, seed);
        input.onFocusChange([&](bool focused) { recorder->command(focused ? "focus on" : "focus off"); });
    }
    if (!plainStart) startScene(options, *world);

    FramePacer pacer(window.refreshRate());
    while (!input.quitRequested() && exitSignal() == 0 && !x11WindowGone()) {
        input.poll();
        if (audio) audio->setPaused(!pause.soundOn());
        if (pause.ticking()) {
            const float measured = pacer.nextFrameSeconds();
            midTick = true;
            world->tick(recorder ? refresh : measured);
            midTick = false;
        } else {
            pacer.pausedFrame();
            drawPaused(renderer, window, *world, pause);
        }
        pacer.waitForRefresh();
    }
    log.write("stopping: " + whyStopped());
    world->store().commit();
    forgetX11ConnectionLost();
    if (recorder) {
        recorder->finish(*world);
        std::fprintf(stderr, "pawdo: recorded %lld ticks into %s\n", static_cast<long long>(recorder->ticks()),
                     recorder->file().c_str());
    }
    log.write(world->store().hasPendingWrites() ? "exit: the save could not be written, its last writes are lost"
                                                : "exit: the save is committed");
    world.reset();  // before the renderer and the window it draws with
    return 0;
}

}  // namespace desktop
