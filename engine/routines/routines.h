// Routines: work that goes on across frames on behalf of a component (a
// store prompt that waits for the store's answers, a delayed effect), what a
// routine waits for, and the runner that steps them.
//
// The runner: a routine's first step runs at once when it is started; each
// later step runs after the frame steps of the first frame in which what it
// waits for is over (as components step, none run while the game is
// covered). A routine waits while its owner's object is hidden and ends when
// that object is destroyed (its scene is left, say), so it never acts for an
// owner that is gone.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/object_ref.h"
#include "engine/world/engine_system.h"

namespace engine {

class Component;
class World;

// An operation of a platform service that completes later, on the main
// thread between frames (a store request, ...). The service fills in the
// result and then marks it done, once; routines wait on it.
class AsyncOperation {
public:
    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    void markDone() {
        assert(!done_ && "an operation completes once");
        done_ = true;
    }

private:
    bool done_ = false;
};

// What a routine waits for before its next step: the next frame, a time in
// scaled seconds, the completion of an operation, or nothing more (the
// routine has finished).
class Wait {
public:
    // The runner's next pass after the frame steps.
    static Wait nextFrame() { return Wait(Kind::NextFrame); }
    // Counted in the world's scaled time, so a paused game (time scale 0) waits on.
    static Wait seconds(double seconds);
    static Wait until(std::shared_ptr<const AsyncOperation> operation);
    static Wait finished() { return Wait(Kind::Finished); }

    bool isFinished() const { return kind_ == Kind::Finished; }
    // The runner calls this when it receives the wait, with the world's scaled time.
    void startClock(double now) { deadline_ = now + seconds_; }
    bool isOver(double now) const;

private:
    enum class Kind { NextFrame, Seconds, Operation, Finished };
    explicit Wait(Kind kind) : kind_(kind) {}

    Kind kind_;
    double seconds_ = 0;
    double deadline_ = 0;
    std::shared_ptr<const AsyncOperation> operation_;
};

// A routine: each call of advance() runs it up to what it waits for next. A
// routine only runs forward: there is no way to reset one and run it again;
// start a new one instead.
class Routine {
public:
    virtual ~Routine() = default;
    // Called once when the routine is started, and again each time what the
    // last call returned is over, until it returns Wait::finished().
    virtual Wait advance(World& world) = 0;
};

// A routine written as one step function, for short ones; the function keeps
// whatever state it needs in its captures.
class StepRoutine final : public Routine {
public:
    using Step = std::function<Wait(World&)>;
    explicit StepRoutine(Step step) : step_(std::move(step)) {}
    Wait advance(World& world) override { return step_(world); }

private:
    Step step_;
};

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

// Adds the runner that routines started by components run on.
void installRoutines(World& world);

}  // namespace engine
