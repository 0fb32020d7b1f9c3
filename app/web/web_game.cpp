#include "app/web/web_game.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>

#include "app/web/analytics_upload.h"
#include "app/web/browser.h"
#include "engine/services/vibration/vibration.h"
#include "game/core/scene_names.h"
#include "game/game_world.h"

extern "C" void pawdo_sdl_audio_needs();  // sdl_audio_needs.js

namespace web {

namespace {

// A frame after a long pause (a tab in the background) counts as this long,
// so the world does not run through many physics steps at once.
constexpr double kLongestFrameSeconds = 0.1;
// The first frame after the app loop's pause: the time away is not played.
constexpr double kResumedFrameSeconds = 1.0 / 60.0;

// The Web Audio context SDL plays through: suspended while the app is
// away, so the page makes no sound and the browser can let the audio
// thread sleep. Until the first touch opens the sound there is none.
EM_JS(void, pawdo_suspend_sound, (int suspend), {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context) return;
    if (suspend && context.state === 'running') context.suspend();
    if (!suspend && context.state === 'suspended') context.resume();
});

// The canvas fills the page: the window starts at the page's size in CSS
// pixels; SDL then follows the page's resizes and the pixel ratio.
desktop::WindowSettings pageSizedWindow() {
    double width = 0, height = 0;
    emscripten_get_element_css_size("#canvas", &width, &height);
    desktop::WindowSettings settings;
    if (width >= 1 && height >= 1) {
        settings.width = static_cast<int>(width);
        settings.height = static_cast<int>(height);
    }
    return settings;
}

// The Japanese face is large: the page fetches it only for a Japanese
// device, and every other device draws the built-in font with the Latin one.
engine::RendererSettings rendererSettings(engine::Language language) {
    engine::RendererSettings settings;
    settings.fonts.latin = kLatinFont;
    const bool japanese = language == engine::Language::Japanese && std::filesystem::exists(kJapaneseFont);
    settings.fonts.builtIn = japanese ? kJapaneseFont : kLatinFont;
    return settings;
}

// The on-screen stick the pointer router holds, drawn over the UI.
std::optional<engine::StickDrawing> drawingOf(const std::optional<desktop::OwnStick>& stick) {
    if (!stick) return std::nullopt;
    return engine::StickDrawing{stick->base, stick->knob, desktop::PointerRouter::kStickRadius, true};
}

// The phone's vibration motor, through the page.
class BrowserVibration final : public engine::VibrationOutput {
public:
    void play(const engine::VibrationPattern& pattern) override { vibrate(pattern.milliseconds); }
};

// A stage or a hunt is played with no touch for a while (the wolf runs
// ahead): the screen is kept awake while one of them is the scene.
bool keepsScreenAwake(const std::string& scene) {
    namespace scenes = game::scenes;
    return scene == scenes::SampleScene || scene == scenes::HauntingMode2 || scene == scenes::Practice ||
           scene == scenes::Ball;
}

class WebRenderHook : public engine::EngineSystem {
public:
    explicit WebRenderHook(std::function<void()> draw) : draw_(std::move(draw)) {}
    void render(engine::World&) override { draw_(); }

private:
    std::function<void()> draw_;
};

}  // namespace

WebGame::WebGame() : window_(pageSizedWindow()), renderer_(rendererSettings(engine::languageFromLocale(deviceLanguage()))) {
    const engine::Language language = engine::languageFromLocale(deviceLanguage());
    const auto seed = static_cast<std::uint32_t>(std::time(nullptr));
    world_ = game::makeGameWorld({kContentDir, kSaveDir, seed, language});
    connectAnalyticsUpload(*world_);
    notices_.attach(world_->store());
    journal_.replayInto(world_->store());  // before anything reads the store
    saveTrouble(saveTroubleAtStart());
    world_->store().onCommitted([this] { journal_.committed(world_->store()); });
    input_ = std::make_unique<desktop::SdlInput>(window_, *world_, pause_);
    world_->addSystem(std::make_unique<WebRenderHook>([this] {
        if (!drawing_) return;
        renderer_.setPointerStick(drawingOf(input_->pointers().ownStick()));
        renderer_.setPauseCover("");
        draw();
    }));
    world_->addSceneListener([this](const std::string&) { input_->sceneChanged(); });
    world_->addSceneListener([](const std::string& scene) { holdScreenAwake(keepsScreenAwake(scene)); });
    if (auto* vibration = world_->service<engine::Vibration>()) vibration->setOutput(std::make_unique<BrowserVibration>());
    world_->loadScene(game::scenes::First);
    world_->runSceneStarts();
    lastFrame_ = emscripten_get_now();
}

WebGame::~WebGame() {
    world_->store().commit();
    world_.reset();  // before the renderer and the window it draws with
}

void WebGame::draw() {
    renderer_.setNotice(notices_.shown(desktop::SaveNotices::Clock::now(), world_->device().language));
    renderer_.draw(*world_, window_.drawablePixels());
    window_.swap();
}

// Behind the tap-to-resume cover the world is drawn as it stopped, under
// the cover; away, the canvas keeps its last frame.
void WebGame::drawPaused() {
    if (!pause_.coverShown() || !drawing_) return;
    renderer_.setPointerStick(std::nullopt);
    renderer_.setPauseCover(sim::coverText(pause_, world_->device().language));
    draw();
}

void WebGame::frame() {
    input_->poll();
    applySound();  // a tap in this frame's events may have resumed play
    const double now = emscripten_get_now();
    if (paused_ || covered_ || !pause_.ticking()) {
        lastFrame_ = now;
        if (!paused_ && !covered_) drawPaused();
        return;
    }
    const double seconds = pause_.takeResumed() ? kResumedFrameSeconds
                                                : std::clamp((now - lastFrame_) / 1000.0, 0.0, kLongestFrameSeconds);
    lastFrame_ = now;
    world_->tick(static_cast<float>(seconds));
    tickTimes_.push_back(emscripten_get_now() - now);
    if (!firstFrameTold_ && drawing_) {
        firstFrameTold_ = true;
        frameDrawn();
    }
}

void WebGame::firstTouch() {
    if (audio_) return;
    pawdo_sdl_audio_needs();
    std::string problem;
    audio_ = desktop::SdlAudioDevice::open(problem);
    if (!audio_) {
        std::fprintf(stderr, "pawdo: %s; playing without sound\n", problem.c_str());
        return;
    }
    world_->addService<engine::AudioOutput>(std::make_unique<desktop::SdlAudioOutput>(*audio_));
    soundSuspended_ = false;
    applySound();  // a first touch that only resumes play opens the sound paused
}

void WebGame::pageHidden() {
    world_->store().commit();
    syncSaves();
}

void WebGame::pageAway(sim::AwayReason reason, bool away) {
    input_->away(reason, away);
    applySound();
}

void WebGame::saveTrouble(SaveTrouble trouble) {
    if (trouble == SaveTrouble::None) return;
    notices_.hear(saveTroubleMessage(trouble));
}

void WebGame::coverForPage() {
    world_->store().commit();
    covered_ = true;
    applySound();
}

void WebGame::applySound() {
    const bool suspend = !pause_.soundOn() || covered_;
    if (suspend == soundSuspended_) return;
    soundSuspended_ = suspend;
    if (audio_) audio_->setPaused(suspend);
    pawdo_suspend_sound(suspend ? 1 : 0);
}

}  // namespace web
