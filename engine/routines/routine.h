// A routine: work that goes on across frames on behalf of a component (a
// store prompt that waits for the store's answers, a delayed effect). Each
// call of advance() runs the routine up to what it waits for next. A routine
// only runs forward: there is no way to reset one and run it again; start a
// new one instead.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/routines/wait.h"

namespace engine {

class World;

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

}  // namespace engine
