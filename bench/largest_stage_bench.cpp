// The largest stage template (the most objects once placed, scenery
// included): how long the stage screen takes to load with it, and how long
// placing the template alone takes. The target is under 5 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/sim/stage_proof.h"
#include "engine/save/save.h"
#include "engine/services/ads/ad_simulator.h"
#include "game/game_world.h"
#include "tests/support/temp_dir.h"

namespace {

struct LargestStage {
    int stage = 0;
    std::size_t objects = 0;
};

void loadStage(engine::World& world, int stage) {
    world.store().writeInt("Now", stage);
    world.loadScene("SampleScene");
    world.runSceneStarts();
}

// A world through the first run, no adverts; measured on every stage template once.
std::unique_ptr<engine::World> stageWorld(const testing_support::TempDir& data, LargestStage& largest) {
    auto world = game::makeGameWorld({PAWDO_CONTENT_DIR, data.path(), 1, engine::Language::English});
    engine::adSimulator(*world)->settings().fill = false;
    world->loadScene("Home");
    world->runSceneStarts();
    for (int stage : sim::stageNumbers(PAWDO_CONTENT_DIR)) {
        loadStage(*world, stage);
        if (world->objectCount() > largest.objects) largest = {stage, world->objectCount()};
    }
    return world;
}

void report(benchmark::State& state, const LargestStage& largest) {
    state.counters["stage"] = largest.stage;
    state.counters["objects_in_scene"] = static_cast<double>(largest.objects);
}

// As Next and Retry load it: resources released first, so the scene and the
// stage template are read and parsed again.
void BM_LoadLargestStageScene(benchmark::State& state) {
    testing_support::TempDir data;
    LargestStage largest;
    auto world = stageWorld(data, largest);
    for (auto _ : state) {
        world->releaseUnusedResources();
        loadStage(*world, largest.stage);
    }
    report(state, largest);
}
BENCHMARK(BM_LoadLargestStageScene)->Unit(benchmark::kMillisecond);

// The stage loader's own step: the template placed at the origin, read and
// parsed first (range 1) or already parsed (range 0).
void BM_PlaceLargestStage(benchmark::State& state) {
    testing_support::TempDir data;
    LargestStage largest;
    auto world = stageWorld(data, largest);
    loadStage(*world, 0);
    const std::string name = "S" + std::to_string(largest.stage);
    const bool parse = state.range(0) == 1;
    for (auto _ : state) {
        if (parse) world->releaseUnusedResources();
        engine::SceneObject& placed = world->place(name, engine::Vec3(0, 0, 0), engine::kIdentityRotation);
        state.PauseTiming();
        world->destroy(placed);
        world->tick(engine::Time::kPhysicsStep);  // destruction happens at the end of the step
        state.ResumeTiming();
    }
    report(state, largest);
}
BENCHMARK(BM_PlaceLargestStage)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
