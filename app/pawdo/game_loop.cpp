#include "app/pawdo/game_loop.h"

#include <cstdio>
#include <ctime>
#include <memory>

#include "app/pawdo/app_paths.h"
#include "app/pawdo/frame_pacer.h"
#include "app/pawdo/render_hook.h"
#include "app/pawdo/save_notices.h"
#include "app/pawdo/sdl_audio_output.h"
#include "app/pawdo/sdl_input.h"
#include "app/pawdo/window.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/save/save.h"
#include "game/core/scene_names.h"
#include "game/game_world.h"

namespace desktop {

namespace {

std::optional<engine::StickDrawing> drawingOf(const std::optional<OwnStick>& stick) {
    if (!stick) return std::nullopt;
    return engine::StickDrawing{stick->base, stick->knob, PointerRouter::kStickRadius, true};
}

std::unique_ptr<engine::World> makeWorld(const Options& options, SdlAudioDevice* audio) {
    const auto seed = static_cast<std::uint32_t>(std::time(nullptr));
    auto world = game::makeGameWorld({contentDirOf(options), dataDirOf(options), seed, engine::systemLanguage()});
    if (audio) world->addService<engine::AudioOutput>(std::make_unique<SdlAudioOutput>(*audio));
    return world;
}

}  // namespace

int playGame(const Options& options) {
    Window window({options.width, options.height, true, true});
    engine::GlRenderer renderer;
    std::string soundProblem;
    std::unique_ptr<SdlAudioDevice> audio = SdlAudioDevice::open(soundProblem);
    if (!audio) std::fprintf(stderr, "pawdo: %s; playing without sound\n", soundProblem.c_str());

    SaveNotices notices(true);  // before the world: it hears the world's last store message
    std::unique_ptr<engine::World> world = makeWorld(options, audio.get());
    notices.attach(world->store());
    SdlInput input(window, *world);
    world->addSystem(std::make_unique<RenderHook>(renderer, window, [&] {
        renderer.setPointerStick(drawingOf(input.pointers().ownStick()));
        renderer.setNotice(notices.shown(SaveNotices::Clock::now()));
    }));
    world->addSceneListener([&](const std::string&) { input.sceneChanged(); });
    world->loadScene(game::scenes::First);
    world->runSceneStarts();

    FramePacer pacer(window.refreshRate());
    while (!input.quitRequested()) {
        input.poll();
        world->tick(pacer.nextFrameSeconds());
        pacer.waitForRefresh();
    }
    world->store().commit();
    world.reset();  // before the renderer and the window it draws with
    return 0;
}

}  // namespace desktop
