// Scene loading, template placing and the save-store cost of a tick.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/save/save.h"
#include "engine/save/internal/save_connection.h"
#include "game/game_world.h"
#include "tests/support/test_components.h"

namespace {

// Loading the shipped Home scene (its file parsed once, as in play).
void BM_LoadHomeScene(benchmark::State& state) {
    testing_support::TempDir data;
    auto world = game::makeGameWorld({PAWDO_CONTENT_DIR, data.path(), 1, engine::Language::English});
    world->loadScene("Home");
    for (auto _ : state) {
        world->loadScene("Home");
        world->runSceneStarts();
    }
}
BENCHMARK(BM_LoadHomeScene)->Unit(benchmark::kMicrosecond);

// The same, reading and parsing the file every time (a cold load).
void BM_LoadHomeSceneFromFile(benchmark::State& state) {
    testing_support::TempDir data;
    auto world = game::makeGameWorld({PAWDO_CONTENT_DIR, data.path(), 1, engine::Language::English});
    for (auto _ : state) {
        world->releaseUnusedResources();
        world->loadScene("Home");
        world->runSceneStarts();
    }
}
BENCHMARK(BM_LoadHomeSceneFromFile)->Unit(benchmark::kMicrosecond);

// Placing the 200-object template, reading and parsing its file every time.
void BM_PlaceTemplateOf200ObjectsFromFile(benchmark::State& state) {
    testing_support::TestWorld world;
    world->loadScene("Other");
    for (auto _ : state) {
        world->releaseUnusedResources();
        engine::SceneObject& placed = world->place("Grid200", {0, 0, 0}, engine::kIdentityRotation);
        state.PauseTiming();
        world->destroy(placed);
        world.tick();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlaceTemplateOf200ObjectsFromFile)->Unit(benchmark::kMicrosecond);

// Placing a template of 200 objects, each with a component and its fields.
void BM_PlaceTemplateOf200Objects(benchmark::State& state) {
    testing_support::TestWorld world;
    world->loadScene("Other");
    world->place("Grid200", {0, 0, 0}, engine::kIdentityRotation);
    for (auto _ : state) {
        engine::SceneObject& placed = world->place("Grid200", {0, 0, 0}, engine::kIdentityRotation);
        state.PauseTiming();
        world->destroy(placed);
        world.tick();
        state.ResumeTiming();
    }
    state.counters["objects"] = 200;
}
BENCHMARK(BM_PlaceTemplateOf200Objects)->Unit(benchmark::kMicrosecond);

// A tick of the Home scene that writes nothing must not call SQLite.
void BM_TickWithoutWrites(benchmark::State& state) {
    testing_support::TempDir data;
    auto world = game::makeGameWorld({PAWDO_CONTENT_DIR, data.path(), 1, engine::Language::English});
    world->loadScene("Home");
    world->tick(engine::Time::kPhysicsStep);
    const std::uint64_t callsBefore = engine::sqliteCallCount(world->store());
    for (auto _ : state) world->tick(engine::Time::kPhysicsStep);
    const std::uint64_t calls = engine::sqliteCallCount(world->store()) - callsBefore;
    state.counters["sqlite_calls"] = static_cast<double>(calls);
    if (calls != 0) state.SkipWithError("a tick without writes called SQLite");
}
BENCHMARK(BM_TickWithoutWrites)->Unit(benchmark::kMicrosecond);

// A tick whose components wrote 10 keys: the commit at its end.
void BM_TickWithTenWrites(benchmark::State& state) {
    testing_support::TempDir data;
    auto world = game::makeGameWorld({PAWDO_CONTENT_DIR, data.path(), 1, engine::Language::English});
    world->loadScene("Home");
    int value = 0;
    for (auto _ : state) {
        for (int k = 0; k < 10; ++k) world->store().writeInt("Bench" + std::to_string(k), ++value);
        world->tick(engine::Time::kPhysicsStep);
    }
}
BENCHMARK(BM_TickWithTenWrites)->Unit(benchmark::kMicrosecond);

}  // namespace
