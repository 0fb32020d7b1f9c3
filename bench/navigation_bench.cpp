// What a scene start pays for navigation: building the mesh of a 200 x 200
// field with 50 box obstacles (target: under 50 ms), from ready triangles
// and from the scene's colliders as the navigation system does; and one
// path query across the field, as an autopilot or an agent asks.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/navigation/internal/navigation_system.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "game/game_world.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::Vec3;

// Side length in x and z. The ground is centred on the origin, so the field runs from -100 to 100
// on both axes.
constexpr float kField = 200.0f;
constexpr int kObstacles = 50;

struct Box {
    // size is the full extent along each axis, not half of it.
    Vec3 centre, size;
};

// The ground and 50 obstacles 2 to 8 wide and 1 to 4 tall, the same every run.
std::vector<Box> fieldBoxes() {
    // The ground is 1 thick and centred at y = -0.5, which puts its top at y = 0, the height the
    // obstacles stand on and the path query uses.
    std::vector<Box> boxes = {{{0, -0.5f, 0}, {kField, 1, kField}}};
    std::mt19937 random(7);
    // Centres stay within 90 of the origin and a box reaches at most 4 from its centre, so no
    // obstacle extends past 94. That keeps the path query's ends at 95 clear; widening either
    // range can cover them.
    std::uniform_real_distribution<float> where(-kField / 2 + 10, kField / 2 - 10), width(2, 8), height(1, 4);
    for (int i = 0; i < kObstacles; ++i) {
        // Drawn once and used twice: a box of height h centred at h / 2 has its base on the
        // ground, so h = 3 spans y = 0 to 3.
        const float h = height(random);
        boxes.push_back({{where(random), h / 2, where(random)}, {width(random), h, width(random)}});
    }
    return boxes;
}

engine::NavGeometry fieldGeometry() {
    engine::NavGeometry geometry;
    for (const Box& box : fieldBoxes()) geometry.addAxisAlignedBox(box.centre - box.size / 2.0f, box.centre + box.size / 2.0f);
    return geometry;
}

void BM_NavMeshBuildFromTriangles(benchmark::State& state) {
    // Prepared outside the loop, so that only the mesh build is timed.
    const engine::NavGeometry geometry = fieldGeometry();
    int polygons = 0;
    for (auto _ : state) {
        std::string error;
        auto mesh = engine::NavMesh::build(geometry, engine::NavMeshSettings{}, error);
        if (!mesh) {
            // SkipWithError only marks the run as failed and does not leave the function, hence
            // the return before mesh is dereferenced.
            state.SkipWithError(("no mesh: " + error).c_str());
            return;
        }
        polygons = mesh->polygonCount();
    }
    state.counters["polygons"] = polygons;
}
BENCHMARK(BM_NavMeshBuildFromTriangles)->Unit(benchmark::kMillisecond);

void BM_NavMeshBuildFromScene(benchmark::State& state) {
    testing_support::TempDir dir;
    auto world = game::makeGameWorld({PAWDO_CONTENT_DIR, dir.path(), 1, engine::Language::English});
    for (const Box& box : fieldBoxes()) {
        engine::SceneObject& object = world->createObject("Box");
        // Same boxes as fieldGeometry, but given as colliders, so each rebuild also pays for
        // gathering them from the scene.
        object.transform().setPosition(box.centre);
        object.addComponent<engine::BoxCollider>().size = box.size;
    }
    auto& navigation = *world->coreSystems().navigation;
    for (auto _ : state) {
        navigation.rebuild();
        if (!navigation.mesh()) {
            state.SkipWithError("no mesh");
            return;
        }
    }
    state.counters["polygons"] = navigation.mesh()->polygonCount();
}
BENCHMARK(BM_NavMeshBuildFromScene)->Unit(benchmark::kMillisecond);

void BM_NavFindPathAcrossField(benchmark::State& state) {
    std::string error;
    const auto mesh = engine::NavMesh::build(fieldGeometry(), engine::NavMeshSettings{}, error);
    if (!mesh) {
        state.SkipWithError(("no mesh: " + error).c_str());
        return;
    }
    std::size_t corners = 0;
    for (auto _ : state) {
        // Corner to corner, about 269 in a straight line.
        const engine::NavPath path = mesh->findPath({-95, 0, -95}, {95, 0, 95});
        corners = path.corners.size();
        benchmark::DoNotOptimize(corners);
    }
    state.counters["corners"] = static_cast<double>(corners);
}
BENCHMARK(BM_NavFindPathAcrossField)->Unit(benchmark::kMicrosecond);

}  // namespace
