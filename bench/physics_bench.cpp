// What one physics step of a stage-sized world costs: about 200 static
// boxes, 10 walls that components slide back and forth, 20 trigger volumes,
// 10 towers of 4 dynamic pieces and one character mover walking every step
// (through triggers, along a wall). One tick is one physics step plus the
// components' steps. Reported: the median and 90th percentile of single
// steps, with the tower pieces allowed to sleep (as they do once they
// stand still) and with every piece kept awake.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine_classes.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/physics/internal/physics_system.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/world/world.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::Vec3;

// A wall that slides back and forth along x, as the stage's moving walls do.
class Slider : public engine::Component {
public:
    float speed = 0.03f;
    int stepsPerLeg = 100;
    void onPhysicsStep() override {
        object().transform().translate(Vec3(leg_ < stepsPerLeg ? speed : -speed, 0, 0));
        leg_ = (leg_ + 1) % (2 * stepsPerLeg);
    }

private:
    int leg_ = 0;
};

// The wolf: walks along the corridor and back, into the end wall for a while.
class Walker : public engine::Component {
public:
    void onPhysicsStep() override {
        const float x = step_ < 300 ? 0.25f : -0.25f;
        object().getComponent<engine::CharacterMover>()->move(Vec3(x, 0, 0.02f * (step_ % 2 ? 1.0f : -1.0f)));
        step_ = (step_ + 1) % 600;
    }

private:
    int step_ = 0;
};

const engine::ComponentRegistry& benchRegistry() {
    static const engine::ComponentRegistry registry = [] {
        engine::ComponentRegistry r;
        engine::registerEngineClasses(r);
        return r;
    }();
    return registry;
}

struct Stage {
    testing_support::TempDir dataDir;
    std::unique_ptr<engine::World> world;
    std::vector<engine::RigidBody*> pieces;

    Stage() {
        engine::WorldSetup setup;
        setup.contentDir = dataDir.path();
        setup.dataDir = dataDir.path();
        setup.registry = &benchRegistry();
        world = std::make_unique<engine::World>(std::move(setup));
        engine::installPhysics(*world);
        build();
        for (int i = 0; i < 500; ++i) world->tick(engine::Time::kPhysicsStep);  // towers settle
    }

    engine::SceneObject& box(const std::string& name, const Vec3& at, const Vec3& size, bool trigger = false) {
        engine::SceneObject& o = world->createObject(name);
        o.transform().setPosition(at);
        auto& collider = o.addComponent<engine::BoxCollider>();
        collider.size = size;
        collider.isTrigger = trigger;
        return o;
    }

    void build() {
        box("Floor", Vec3(0, -0.5f, 0), Vec3(200, 1, 200));
        // The corridor the wolf walks: side walls, then the rest of the stage's blocks.
        for (int i = 0; i < 40; ++i) {
            box("WallL", Vec3(-50.0f + 2.5f * static_cast<float>(i), 1, -2.5f), Vec3(2.4f, 2, 0.5f));
            box("WallR", Vec3(-50.0f + 2.5f * static_cast<float>(i), 1, 2.5f), Vec3(2.4f, 2, 0.5f));
        }
        box("EndWall", Vec3(18, 1, 0), Vec3(0.5f, 2, 5));
        for (int i = 0; i < 119; ++i) {
            const float x = -60.0f + 10.0f * static_cast<float>(i % 12);
            const float z = 10.0f + 8.0f * static_cast<float>(i / 12);
            box("Block", Vec3(x, 0.5f + 0.5f * static_cast<float>(i % 3), z), Vec3(3, 1 + static_cast<float>(i % 3), 2));
        }
        for (int i = 0; i < 10; ++i) {
            engine::SceneObject& wall = box("MovingWall", Vec3(-40.0f + 8.0f * static_cast<float>(i), 1, -12), Vec3(3, 2, 0.5f));
            wall.addComponent<Slider>();
        }
        for (int i = 0; i < 20; ++i)
            box("Area", Vec3(-45.0f + 3.0f * static_cast<float>(i), 1, 0), Vec3(1, 2, 3), true);
        for (int t = 0; t < 10; ++t) {
            for (int level = 0; level < 4; ++level) {
                engine::SceneObject& piece =
                    box("Piece", Vec3(-40.0f + 9.0f * static_cast<float>(t), 0.5f + static_cast<float>(level), -20), Vec3(1));
                pieces.push_back(&piece.addComponent<engine::RigidBody>());
            }
        }
        engine::SceneObject& wolf = world->createObject("Wolf");
        wolf.transform().setPosition(Vec3(-48, 1, 0));
        wolf.addComponent<engine::CharacterMover>();
        wolf.addComponent<Walker>();
    }
};

void stepStage(benchmark::State& state, bool keepAwake) {
    Stage stage;
    std::vector<double> micros;
    for (auto _ : state) {
        if (keepAwake)
            for (engine::RigidBody* piece : stage.pieces) piece->wakeUp();
        const auto start = std::chrono::steady_clock::now();
        stage.world->tick(engine::Time::kPhysicsStep);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        micros.push_back(took.count() * 1e6);
    }
    std::sort(micros.begin(), micros.end());
    const engine::PhysicsCounts counts = engine::PhysicsSystem::of(*stage.world)->counts();
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p90_us"] = micros[micros.size() * 9 / 10];
    state.counters["bodies"] = static_cast<double>(counts.bodies);
    state.counters["awake"] = static_cast<double>(counts.awakeBodies);
    state.SetLabel(keepAwake ? "every tower piece awake" : "bodies may sleep");
}

void BM_PhysicsStepStage(benchmark::State& state) { stepStage(state, state.range(0) == 1); }
BENCHMARK(BM_PhysicsStepStage)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// One move of the wolf along a wall it presses against, with the floor under it.
void BM_CharacterMoverMove(benchmark::State& state) {
    Stage stage;
    auto* wolf = stage.world->find("Wolf")->getComponent<engine::CharacterMover>();
    wolf->object().transform().setPosition(Vec3(0, 1.02f, 1.7f));
    float along = 0.1f;
    for (auto _ : state) {
        wolf->move(Vec3(along, 0, 0.1f));
        if (wolf->object().transform().position().x > 10 || wolf->object().transform().position().x < -10) along = -along;
    }
}
BENCHMARK(BM_CharacterMoverMove)->Unit(benchmark::kMicrosecond);

}  // namespace
