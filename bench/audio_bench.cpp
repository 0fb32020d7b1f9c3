// What sound costs: synthesizing the game's clips (once per world, and
// only when a sound device listens), a frame with a device pulling that
// frame's mix, and a headless frame, which makes no samples at all.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/internal/clip.h"
#include "engine/audio/internal/sound_definition.h"
#include "engine/save/save.h"
#include "game/game_world.h"
#include "tests/support/temp_dir.h"

namespace {

const std::filesystem::path soundsDir = std::filesystem::path(PAWDO_CONTENT_DIR) / "sounds";

void BM_SynthesizeClip(benchmark::State& state, const char* name) {
    const engine::SoundDefinition definition =
        engine::readSoundDefinition(soundsDir / (std::string(name) + ".json"), name);
    for (auto _ : state) {
        const engine::Clip clip(definition);
        benchmark::DoNotOptimize(clip.samples().data());
    }
}
BENCHMARK_CAPTURE(BM_SynthesizeClip, MainTheme, "MainTheme")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesizeClip, StageTheme, "StageTheme")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SynthesizeClip, Coin, "Coin")->Unit(benchmark::kMicrosecond);

// Pulls each frame's sound after the frame, as the device's thread would.
struct DeviceStandIn : engine::AudioOutput {
    std::shared_ptr<engine::AudioStream> stream;
    std::vector<float> buffer = std::vector<float>(2 * 960);  // 0.02 s at 48 kHz
    bool wantsSamples() const override { return true; }
    int sampleRate() const override { return 48000; }
    void connect(std::shared_ptr<engine::AudioStream> to) override { stream = std::move(to); }
    void pull() {
        if (stream) stream->render(buffer);
        benchmark::DoNotOptimize(buffer.data());
    }
};

// The home screen with the main music, the stage music and the running
// sound playing: one 0.02 s frame each iteration.
void BM_AudioFrame(benchmark::State& state) {
    const bool device = state.range(0) != 0;
    testing_support::TempDir dir;
    auto world = game::makeGameWorld({PAWDO_CONTENT_DIR, dir.path(), 1, engine::Language::English});
    DeviceStandIn* output = device ? &world->addService<engine::AudioOutput>(std::make_unique<DeviceStandIn>()) : nullptr;
    world->loadScene("Home");
    world->runSceneStarts();
    engine::finishClipSynthesis(*world);
    const std::vector<engine::AudioSource*> sources =
        world->find("BGMManager")->getComponents<engine::AudioSource>();
    sources.at(8)->play();
    sources.at(9)->play();
    for (auto _ : state) {
        world->tick(engine::Time::kPhysicsStep);
        if (output) output->pull();
    }
    state.SetLabel(device ? "with a sound device" : "headless");
}
BENCHMARK(BM_AudioFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
