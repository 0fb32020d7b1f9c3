/*
 * Runs a routine's first step inside start() and later ones from afterFrame, which drops ended
 * routines as it walks the list. For each entry advanceOne decides between ending, waiting on and
 * taking a step. Routines started during the walk are held in a second list and appended after it.
 */
#include "engine/routines/routines.h"

#include <algorithm>
#include <cassert>

#include "engine/world/world.h"

namespace engine {

RoutineRunner& RoutineRunner::of(World& world) {
    return requireSystem(world.coreSystems().routines, "routines");
}

RoutineId RoutineRunner::start(Component& owner, std::unique_ptr<Routine> routine) {
    assert(routine && "start needs a routine");
    const RoutineId id = nextId_++;
    World& world = owner.world();
    Wait first = routine->advance(world);
    // A routine that finishes in its first step is never stored, so its id is already not running
    // when the caller gets it.
    if (first.isFinished()) return id;
    first.startClock(world.time().seconds);
    // Adding to running_ during a pass could reallocate it under the entry advanceOne is still
    // using.
    Running running{id, owner.object().ref(), std::move(routine), std::move(first)};
    (advancing_ ? startedWhileAdvancing_ : running_).push_back(std::move(running));
    return id;
}

RoutineId RoutineRunner::start(Component& owner, StepRoutine::Step step) {
    return start(owner, std::make_unique<StepRoutine>(std::move(step)));
}

bool RoutineRunner::isRunning(RoutineId id) const {
    // A routine that is over has let go of its routine object.
    auto matches = [id](const Running& r) { return r.id == id && r.routine; };
    return std::any_of(running_.begin(), running_.end(), matches) ||
           std::any_of(startedWhileAdvancing_.begin(), startedWhileAdvancing_.end(), matches);
}

std::size_t RoutineRunner::runningCount() const {
    auto live = [](const Running& r) { return r.routine != nullptr; };
    return static_cast<std::size_t>(std::count_if(running_.begin(), running_.end(), live) +
                                    std::count_if(startedWhileAdvancing_.begin(), startedWhileAdvancing_.end(), live));
}

void RoutineRunner::afterFrame(World& world, float /*frameSeconds*/) {
    advancing_ = true;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < running_.size(); ++i) {
        if (!advanceOne(world, running_[i])) {
            // Released now, so later steps in this pass already see it as not running, though its
            // entry is erased only after the walk.
            running_[i].routine.reset();
            continue;
        }
        // Live entries slide down in order: if the second of three ended, the third moves to index
        // 1.
        if (kept != i) running_[kept] = std::move(running_[i]);
        ++kept;
    }
    running_.erase(running_.begin() + static_cast<std::ptrdiff_t>(kept), running_.end());
    advancing_ = false;
    for (Running& r : startedWhileAdvancing_) running_.push_back(std::move(r));
    startedWhileAdvancing_.clear();
}

bool RoutineRunner::advanceOne(World& world, Running& running) {
    const SceneObject* owner = running.owner.get();
    if (!owner || owner->isDestroyed()) return false;
    // Hiding holds back the step but not the clock: a timed wait can run out meanwhile, and the
    // step then comes on the first pass after the object is shown.
    if (!owner->isShown()) return true;
    const double now = world.time().seconds;
    if (!running.waitingFor.isOver(now)) return true;
    running.waitingFor = running.routine->advance(world);
    running.waitingFor.startClock(now);
    return !running.waitingFor.isFinished();
}

}  // namespace engine
