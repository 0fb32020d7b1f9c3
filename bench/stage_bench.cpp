// The stage-play scene: loading it with a stage, and playing whole stages
// headless with the autopilot (physics, triggers, every component, the
// autopilot's own planning) as fast as the machine allows.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/sim/autopilot.h"
#include "engine/save/save.h"
#include "engine/services/ads/ad_simulator.h"
#include "game/game_world.h"
#include "tests/support/temp_dir.h"

namespace {

// A world whose store has been through the first run (the wolves' stats)
// and is set to play stage `stage`. No advert ever loads: an interstitial
// shown at one goal would cover the next attempt.
std::unique_ptr<engine::World> worldForStage(const testing_support::TempDir& data, int stage) {
    auto world = game::makeGameWorld({PAWDO_CONTENT_DIR, data.path(), 1, engine::Language::English});
    engine::adSimulator(*world)->settings().fill = false;
    world->loadScene("Home");
    world->runSceneStarts();
    world->store().writeInt("Now", stage);
    world->store().commit();
    return world;
}

void startStage(engine::World& world) {
    world.loadScene("SampleScene");
    world.runSceneStarts();
}

// Loading the stage scene as Next and Retry do: loaded content released
// first, so the scene and the stage template are read and parsed again.
void BM_LoadStageScene(benchmark::State& state) {
    testing_support::TempDir data;
    auto world = worldForStage(data, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        world->releaseUnusedResources();
        startStage(*world);
    }
    state.counters["objects"] = static_cast<double>(world->objectCount());
}
BENCHMARK(BM_LoadStageScene)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// One whole clear of a stage by the autopilot with wolf 0 at level 1, from
// the scene's start to the goal. Bodies may sleep, as in play.
void BM_AutopilotClear(benchmark::State& state) {
    testing_support::TempDir data;
    const int stage = static_cast<int>(state.range(0));
    auto world = worldForStage(data, stage);
    std::int64_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        world->store().writeInt("Now", stage);
        startStage(*world);
        sim::Autopilot autopilot(*world, nullptr);
        state.ResumeTiming();
        const sim::AutopilotResult result = autopilot.run(10000);
        if (result.result != "clear") {
            state.SkipWithError(("the autopilot did not clear the stage: " + result.result).c_str());
            break;
        }
        steps += result.steps;
    }
    state.counters["steps_per_second"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
    state.counters["steps_per_clear"] =
        benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_AutopilotClear)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace
