// Runs routines for their owner components. A routine's first step runs at
// once when it is started; each later step runs after the frame steps of the
// first frame in which what it waits for is over (as components step, none
// run while the game is covered). A routine waits while its owner's object is
// hidden and ends when that object is destroyed (its scene is left, say), so
// it never acts for an owner that is gone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/object_ref.h"
#include "engine/world/engine_system.h"

namespace engine {

class World;

class Component;

using RoutineId = std::uint64_t;

class RoutineRunner final : public EngineSystem {
public:
    // The runner installed in `world` (installRoutines).
    static RoutineRunner& of(World& world);

    RoutineId start(Component& owner, std::unique_ptr<Routine> routine);
    RoutineId start(Component& owner, StepRoutine::Step step);

    // False once the routine has finished or its owner was destroyed.
    bool isRunning(RoutineId id) const;
    std::size_t runningCount() const;

    void afterFrame(World& world, float frameSeconds) override;

private:
    struct Running {
        RoutineId id = 0;
        ObjectRef owner;
        std::unique_ptr<Routine> routine;
        Wait waitingFor = Wait::nextFrame();
    };

    // False when the routine is over.
    bool advanceOne(World& world, Running& running);

    std::vector<Running> running_;
    // Routines started by a routine's step: they join once the pass is over,
    // so the list being walked never changes.
    std::vector<Running> startedWhileAdvancing_;
    bool advancing_ = false;
    RoutineId nextId_ = 1;
};

void installRoutines(World& world);

}  // namespace engine
