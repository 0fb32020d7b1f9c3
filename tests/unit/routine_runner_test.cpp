// Routines: the first step runs at start, later ones after the frame steps
// once what they wait for is over; they wait while the owner is hidden or
// the game covered, and end with their owner.
#include <memory>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/routines/routines.h"
#include "engine/world/engine_system.h"
#include "tests/support/test_components.h"

namespace {

using engine::RoutineRunner;
using engine::Wait;
using testing::ElementsAre;
using testing_support::TestWorld;

// Installs the runner while it is constructed, so runner() and newOwner() can be used at once.
struct RoutineWorld : TestWorld {
    RoutineWorld() { engine::installRoutines(*world); }
    RoutineRunner& runner() { return RoutineRunner::of(*world); }
    // Each owner gets an object of its own, so destroying or hiding one leaves the routines of the
    // others alone.
    engine::Component& newOwner(const char* name = "Owner") {
        return world->createObject(name).addComponent<testing_support::Linker>();
    }
};

// Steps through the given waits in turn, noting the frame of each step.
engine::StepRoutine::Step stepsThrough(std::vector<Wait> waits, std::vector<std::int64_t>& frames) {
    // The position is shared, so copies of the returned step go on from the same place, and the
    // lambda can advance it without being mutable. `frames` is held by reference and must stay
    // alive as long as the routine may step.
    auto next = std::make_shared<std::size_t>(0);
    return [waits = std::move(waits), next, &frames](engine::World& world) {
        frames.push_back(world.time().frames);
        // A list of n waits gives n + 1 steps, the last of which finishes the routine.
        return *next < waits.size() ? waits[(*next)++] : Wait::finished();
    };
}

TEST(Routines, FirstStepRunsAtStartAndEachLaterStepAfterAFrame) {
    RoutineWorld world;
    std::vector<std::int64_t> frames;
    const engine::RoutineId id =
        world.runner().start(world.newOwner(), stepsThrough({Wait::nextFrame(), Wait::nextFrame()}, frames));
    // The first step has run inside start(), before any tick.
    EXPECT_THAT(frames, ElementsAre(0));
    // Two ticks use up the two waits; the other three show that a finished routine is not stepped
    // again.
    world.tick(5);
    // time().frames counts frames already finished, so the first tick's pass sees 0.
    EXPECT_THAT(frames, ElementsAre(0, 0, 1));
    EXPECT_FALSE(world.runner().isRunning(id));
    EXPECT_EQ(world.runner().runningCount(), 0u);
}

TEST(Routines, ARoutineThatFinishesAtOnceIsNeverRunning) {
    RoutineWorld world;
    std::vector<std::int64_t> frames;
    // With no waits the first step already finishes. The id that comes back can still be asked
    // about.
    const engine::RoutineId id = world.runner().start(world.newOwner(), stepsThrough({}, frames));
    EXPECT_FALSE(world.runner().isRunning(id));
    world.tick(2);
    EXPECT_EQ(frames.size(), 1u);
}

TEST(Routines, WaitingForSecondsCountsScaledTime) {
    struct Case { double seconds; float timeScale; int framesToWait; };
    // A tick is 0.02 s, so 0.1 s takes 5 frames, or 10 at half speed, and 1 s takes 50. A wait of
    // zero seconds still lasts one frame.
    for (const Case c : {Case{0.1, 1.0f, 5}, Case{0.1, 0.5f, 10}, Case{0.0, 1.0f, 1}, Case{1.0, 1.0f, 50}}) {
        RoutineWorld world;
        world->time().timeScale = c.timeScale;
        std::vector<std::int64_t> frames;
        const engine::RoutineId id = world.runner().start(world.newOwner(), stepsThrough({Wait::seconds(c.seconds)}, frames));
        // Stops one frame short, so the two checks pin the end to an exact frame.
        world.tick(c.framesToWait - 1);
        EXPECT_TRUE(world.runner().isRunning(id)) << c.seconds << " s at scale " << c.timeScale;
        world.tick();
        EXPECT_FALSE(world.runner().isRunning(id)) << c.seconds << " s at scale " << c.timeScale;
    }
    RoutineWorld paused;
    paused->time().timeScale = 0;
    std::vector<std::int64_t> frames;
    const engine::RoutineId id = paused.runner().start(paused.newOwner(), stepsThrough({Wait::seconds(0.1)}, frames));
    // 100 frames are 2 s of unscaled time, far beyond the wait, but scaled time has not moved.
    paused.tick(100);
    EXPECT_TRUE(paused.runner().isRunning(id)) << "a paused game waits on";
}

TEST(Routines, WaitingOnAnOperationResumesAfterItIsDone) {
    RoutineWorld world;
    // Shared between the test and the wait, so the test can complete it from outside.
    auto operation = std::make_shared<engine::AsyncOperation>();
    std::vector<std::int64_t> frames;
    const engine::RoutineId id = world.runner().start(world.newOwner(), stepsThrough({Wait::until(operation)}, frames));
    world.tick(10);
    EXPECT_EQ(frames.size(), 1u);
    // Marking it done is followed by a tick, because the waiting routine is stepped in the pass
    // after the frame.
    operation->markDone();
    world.tick();
    EXPECT_EQ(frames.size(), 2u);
    EXPECT_FALSE(world.runner().isRunning(id));
}

TEST(Routines, EndWhenTheOwnerIsDestroyedAndWaitWhileItIsHidden) {
    RoutineWorld world;
    int steps = 0;
    // Does not finish by itself, so a routine made from it ends only through its owner.
    auto everyFrame = [&steps](engine::World&) {
        ++steps;
        return Wait::nextFrame();
    };
    engine::Component& doomed = world.newOwner("Doomed");
    engine::Component& hidden = world.newOwner("Hidden");
    const engine::RoutineId doomedId = world.runner().start(doomed, everyFrame);
    const engine::RoutineId hiddenId = world.runner().start(hidden, everyFrame);
    world.tick();
    // Two first steps at start and one more for each routine in the tick.
    EXPECT_EQ(steps, 4);

    world->destroy(doomed.object());
    hidden.object().setShown(false);
    world.tick(3);
    EXPECT_EQ(steps, 4) << "no step for a destroyed or a hidden owner";
    EXPECT_FALSE(world.runner().isRunning(doomedId));
    EXPECT_TRUE(world.runner().isRunning(hiddenId));

    hidden.object().setShown(true);
    world.tick();
    // One step, not four: the three frames spent hidden are not made up for.
    EXPECT_EQ(steps, 5);
}

TEST(Routines, WaitWhileTheGameIsCovered) {
    struct Cover : engine::EngineSystem {
        bool on = false;
        bool coversGame() const override { return on; }
    };
    RoutineWorld world;
    // The world owns the system; the reference lets the test switch the cover on and off between
    // ticks.
    Cover& cover = world->addSystem(std::make_unique<Cover>());
    int steps = 0;
    world.runner().start(world.newOwner(), [&steps](engine::World&) {
        ++steps;
        return Wait::nextFrame();
    });
    cover.on = true;
    world.tick(3);
    // Still the step made at start.
    EXPECT_EQ(steps, 1);
    cover.on = false;
    world.tick();
    EXPECT_EQ(steps, 2);
}

TEST(Routines, ARoutineStartedByARoutineStepsAtOnceAndRunsOn) {
    RoutineWorld world;
    engine::Component& owner = world.newOwner();
    std::vector<std::string> journal;
    world.runner().start(owner, [&journal, &owner, step = 0](engine::World& w) mutable {
        journal.push_back("outer" + std::to_string(++step));
        if (step == 2) {
            // Starts a routine while the runner is in the middle of its pass. Its first step runs
            // inside this call, so "inner1" is noted before the outer step returns.
            RoutineRunner::of(w).start(owner, [&journal, innerStep = 0](engine::World&) mutable {
                journal.push_back("inner" + std::to_string(++innerStep));
                return innerStep < 2 ? Wait::nextFrame() : Wait::finished();
            });
        }
        return step < 3 ? Wait::nextFrame() : Wait::finished();
    });
    world.tick(3);
    // Start notes outer1, the first tick outer2 and inner1, the second outer3 and inner2. The
    // inner routine gets no second step in the pass that started it, and the third tick finds
    // nothing left to run.
    EXPECT_THAT(journal, ElementsAre("outer1", "outer2", "inner1", "outer3", "inner2"));
    EXPECT_EQ(world.runner().runningCount(), 0u);
}

}  // namespace
