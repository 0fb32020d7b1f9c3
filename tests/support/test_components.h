// Components the engine tests place through fixture content: they write
// what happens to them into a journal the test reads.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/component_registry.h"
#include "engine/engine_classes.h"
#include "engine/world/world.h"
#include "game/core/register_core.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

// Test components register next to the engine and game classes in one shared registry, and a bare
// world runs on it. Recorder callbacks append "label:step" text to the single Journal that the
// world holds, so entries from several objects stand in one list in the order they happened.
// Linker holds references and bound calls and counts how often it was poked. Each test advances
// its world by whole ticks and then reads the journal or the counters.
struct Journal {
    std::vector<std::string> entries;
    bool recordSteps = true;
};

class Recorder : public engine::Component {
public:
    Recorder() = default;
    explicit Recorder(std::string name) : label(std::move(name)) {}

    std::string label;
    int counter = 0;

    void onCreate() override { note("create"); }
    void onSceneStart() override { note("start"); }
    void onPhysicsStep() override { note("physics"); }
    void onFrame() override { note("frame"); }
    void onAfterFrame() override { note("afterframe"); }
    void onDestroy() override { note("destroy"); }
    void onFocusChange(bool focused) override { note(focused ? "focus" : "blur"); }

protected:
    void note(const char* what) {
        Journal& journal = world().classWide<Journal>();
        const std::string step = what;
        // Only the three per-tick steps can be silenced through recordSteps; create, start,
        // destroy, focus and blur are noted whatever its value.
        const bool isStep = step == "physics" || step == "frame" || step == "afterframe";
        if (!isStep || journal.recordSteps) journal.entries.push_back(label + ":" + step);
    }
};

// Starts before every other class.
class EarlyRecorder : public Recorder {
public:
    using Recorder::Recorder;
};

class Linker : public engine::Component {
public:
    engine::ObjectRef target;
    std::vector<engine::ObjectRef> many;
    float speed = 0;
    std::string label;
    std::vector<engine::BoundCall> calls;
    void Poke() { ++pokes; }
    // Adding the amount lets a test tell the two operations apart: PokeBy(3) leaves pokes at 3,
    // one Poke leaves it at 1.
    void PokeBy(std::int32_t amount) { pokes += amount; }
    int pokes = 0;
};

inline const engine::ComponentRegistry& testRegistry() {
    // Built on the first call and then shared, so worlds may keep a plain pointer to it for their
    // whole life.
    static const engine::ComponentRegistry registry = [] {
        engine::ComponentRegistry r;
        engine::registerEngineClasses(r);
        game::registerCoreClasses(r);
        r.add<Recorder>("Recorder").field("label", &Recorder::label).field("counter", &Recorder::counter);
        r.add<EarlyRecorder>("EarlyRecorder").field("label", &EarlyRecorder::label).startOrder(-10);
        r.add<Linker>("Linker")
            .field("target", &Linker::target)
            .field("many", &Linker::many)
            .field("speed", &Linker::speed)
            .field("label", &Linker::label)
            .field("calls", &Linker::calls)
            .operation("Poke", &Linker::Poke)
            .operation("PokeBy", &Linker::PokeBy);
        return r;
    }();
    return registry;
}

// A bare world (no game systems) on the fixture content.
struct TestWorld {
    // Declared before the world, so it is destroyed after it: the directory object outlives the
    // world that was given its path.
    TempDir dataDir;
    std::unique_ptr<engine::World> world;

    explicit TestWorld(std::filesystem::path contentDir = std::filesystem::path(PAWDO_TEST_FIXTURES) / "content") {
        engine::WorldSetup setup;
        setup.contentDir = std::move(contentDir);
        setup.dataDir = dataDir.path();
        setup.registry = &testRegistry();
        world = std::make_unique<engine::World>(std::move(setup));
    }

    engine::World& operator*() { return *world; }
    engine::World* operator->() { return world.get(); }
    std::vector<std::string>& journal() { return world->classWide<Journal>().entries; }
    void tick(int frames = 1) {
        // A tick advances exactly one physics step, so a test can turn seconds into a tick count.
        for (int i = 0; i < frames; ++i) world->tick(engine::Time::kPhysicsStep);
    }
};

}  // namespace testing_support
