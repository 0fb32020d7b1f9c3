// What a tick costs when nothing moves: the stage-sized world of the
// physics benchmark (about 200 static boxes, 10 walls, 20 trigger volumes,
// 10 towers of 4 dynamic pieces asleep, each object with its mesh) laid out
// once and sixteen times side by side, with one wolf standing still. Every
// tower piece is asleep before timing starts. The engine's own per-object
// work should follow what moves, so the sixteen-times world should cost
// only a few times the single one (goal: at most 8 times).
//
// For instruction counts, run one case under callgrind (with
// --collect-atstart=no --toggle-collect='*asleepTicks*') and divide the
// total by the "ticks_in_process" counter (every tick that function ran,
// Google Benchmark's trial runs included); docs/performance.md shows the command.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/engine_classes.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/physics/internal/physics_system.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/render.h"
#include "engine/world/world.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::Vec3;

// A stage component that watches every step without moving anything (as a
// tower counter or a goal check does).
class Watcher : public engine::Component {
public:
    int seen = 0;
    void onPhysicsStep() override { seen += object().isShown() ? 1 : 0; }
};

const engine::ComponentRegistry& asleepRegistry() {
    static const engine::ComponentRegistry registry = [] {
        engine::ComponentRegistry r;
        engine::registerEngineClasses(r);
        return r;
    }();
    return registry;
}

struct AsleepWorld {
    testing_support::TempDir dataDir;
    std::unique_ptr<engine::World> world;

    explicit AsleepWorld(int copies) {
        engine::WorldSetup setup;
        setup.contentDir = dataDir.path();
        setup.dataDir = dataDir.path();
        setup.registry = &asleepRegistry();
        world = std::make_unique<engine::World>(std::move(setup));
        engine::installPhysics(*world);
        for (int copy = 0; copy < copies; ++copy)
            buildStage(Vec3(250.0f * static_cast<float>(copy % 4), 0, 250.0f * static_cast<float>(copy / 4)));
        engine::SceneObject& wolf = world->createObject("Wolf");
        wolf.transform().setPosition(Vec3(-48, 1.05f, 0));
        wolf.addComponent<engine::CharacterMover>();
        settle();
    }

    engine::SceneObject& box(const std::string& name, const Vec3& at, const Vec3& size, bool trigger = false) {
        engine::SceneObject& o = world->createObject(name);
        o.transform().setPosition(at);
        auto& collider = o.addComponent<engine::BoxCollider>();
        collider.size = size;
        collider.isTrigger = trigger;
        if (!trigger) o.addComponent<engine::Mesh>().size = size;
        return o;
    }

    void buildStage(const Vec3& origin) {
        engine::SceneObject& floor = box("Floor", origin + Vec3(0, -0.5f, 0), Vec3(200, 1, 200));
        floor.addComponent<Watcher>();
        for (int i = 0; i < 40; ++i) {
            const float x = -50.0f + 2.5f * static_cast<float>(i);
            box("WallL", origin + Vec3(x, 1, -2.5f), Vec3(2.4f, 2, 0.5f));
            box("WallR", origin + Vec3(x, 1, 2.5f), Vec3(2.4f, 2, 0.5f));
        }
        box("EndWall", origin + Vec3(18, 1, 0), Vec3(0.5f, 2, 5));
        for (int i = 0; i < 119; ++i) {
            const float x = -60.0f + 10.0f * static_cast<float>(i % 12);
            const float z = 10.0f + 8.0f * static_cast<float>(i / 12);
            const float high = static_cast<float>(i % 3);
            box("Block", origin + Vec3(x, 0.5f + 0.5f * high, z), Vec3(3, 1 + high, 2));
        }
        for (int i = 0; i < 10; ++i)
            box("StillWall", origin + Vec3(-40.0f + 8.0f * static_cast<float>(i), 1, -12), Vec3(3, 2, 0.5f));
        for (int i = 0; i < 20; ++i)
            box("Area", origin + Vec3(-45.0f + 3.0f * static_cast<float>(i), 1, 0), Vec3(1, 2, 3), true);
        for (int t = 0; t < 10; ++t) {
            for (int level = 0; level < 4; ++level) {
                const Vec3 at(-40.0f + 9.0f * static_cast<float>(t), 0.5f + static_cast<float>(level), -20);
                box("Piece", origin + at, Vec3(1)).addComponent<engine::RigidBody>();
            }
        }
    }

    // Ticks until every tower piece sleeps (they stand still after a second or two).
    void settle() {
        for (int i = 0; i < 2000; ++i) {
            world->tick(engine::Time::kPhysicsStep);
            if (i > 100 && engine::PhysicsSystem::of(*world)->counts().awakeBodies == 0) return;
        }
    }
};

std::int64_t ticksInProcess = 0;

// Kept out of line so callgrind can count just the ticks.
[[gnu::noinline]] void asleepTicks(engine::World& world, int count) {
    for (int i = 0; i < count; ++i) world.tick(engine::Time::kPhysicsStep);
    ticksInProcess += count;
}

void BM_AsleepWorldTick(benchmark::State& state) {
    AsleepWorld stage(static_cast<int>(state.range(0)));
    std::int64_t ticks = 0;
    for (auto _ : state) {
        asleepTicks(*stage.world, 1);
        ++ticks;
    }
    const engine::PhysicsCounts counts = engine::PhysicsSystem::of(*stage.world)->counts();
    state.counters["ticks"] = static_cast<double>(ticks);
    state.counters["ticks_in_process"] = static_cast<double>(ticksInProcess);
    state.counters["objects"] = static_cast<double>(stage.world->objectCount());
    state.counters["bodies"] = static_cast<double>(counts.bodies);
    state.counters["awake"] = static_cast<double>(counts.awakeBodies);
    state.SetLabel(counts.awakeBodies == 0 ? "everything asleep" : "some bodies awake");
}
BENCHMARK(BM_AsleepWorldTick)->Arg(1)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
