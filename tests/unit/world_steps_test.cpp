// The world's step order: creation before any start, starts by class order
// then file order, then physics, frame and after-frame steps each tick;
// hidden objects take no steps and are not found; destroying is deferred.
#include <algorithm>
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/test_components.h"

namespace {

using testing::ElementsAre;
using testing_support::Recorder;
using testing_support::TestWorld;

TEST(WorldSteps, AllCreationsRunBeforeAnyStartAndStartsFollowClassThenFileOrder) {
    TestWorld world;
    world->loadScene("Order");
    // Loading runs the creations by itself and leaves the starts to runSceneStarts. Creation
    // follows file order, so "early" comes last here although its class puts it first among the
    // starts below.
    EXPECT_THAT(world.journal(), ElementsAre("first:create", "second:create", "child:create", "early:create"));
    world.journal().clear();
    world->runSceneStarts();
    EXPECT_THAT(world.journal(), ElementsAre("early:start", "first:start", "second:start", "child:start"));
}

// Each kind of step goes through every component before the next kind begins, so a frame step can
// rely on the physics steps of the others being done. Within a kind the order is that of the
// starts, with "early" in front.
TEST(WorldSteps, EachTickRunsPhysicsThenFrameThenAfterFrame) {
    TestWorld world;
    world->loadScene("Order");
    world->runSceneStarts();
    world.journal().clear();
    world.tick();
    EXPECT_THAT(world.journal(),
                ElementsAre("early:physics", "first:physics", "second:physics", "child:physics",  //
                            "early:frame", "first:frame", "second:frame", "child:frame",          //
                            "early:afterframe", "first:afterframe", "second:afterframe", "child:afterframe"));
}

TEST(WorldSteps, PhysicsStepsFollowScaledTimeAtAFixedLength) {
    TestWorld world;
    world->loadScene("Other");
    struct Case { float frame; float scale; int ticks; std::int64_t steps; };
    // A physics step is 0.02 s of scaled time, whatever the frame length. Ten frames of 0.01 s
    // make 0.1 s and five steps; five frames of 0.04 s make 0.2 s and ten steps, two a frame. A
    // scale of zero stops physics. Each case adds up to whole steps, so no remainder is carried
    // into the next one.
    for (const Case c : {Case{0.02f, 1.0f, 10, 10}, Case{0.01f, 1.0f, 10, 5}, Case{0.04f, 1.0f, 5, 10},
                         Case{0.02f, 0.5f, 10, 5}, Case{0.02f, 0.0f, 10, 0}}) {
        // The cases share one world whose step count keeps growing, so each compares the
        // difference.
        const std::int64_t before = world->time().physicsSteps;
        world->time().timeScale = c.scale;
        for (int i = 0; i < c.ticks; ++i) world->tick(c.frame);
        EXPECT_EQ(world->time().physicsSteps - before, c.steps) << "frame " << c.frame << " scale " << c.scale;
    }
}

TEST(WorldSteps, HiddenObjectsNeitherStepNorAreFound) {
    TestWorld world;
    world->loadScene("Order");
    world->runSceneStarts();
    world.tick();
    // The journal is not cleared beforehand, so this covers creation, starts and a whole tick.
    for (const std::string& entry : world.journal()) EXPECT_EQ(entry.find("hidden"), std::string::npos) << entry;
    EXPECT_EQ(world->find("Hidden"), nullptr);
    EXPECT_EQ(world->find("UnderHidden"), nullptr) << "a child of a hidden object is hidden too";
    // The size is asserted first so that the single match must be the shown object; a hidden one
    // with the tag would raise the count.
    ASSERT_EQ(world->findAllWithTag("Marked").size(), 1u);
    EXPECT_EQ(world->findWithTag("Marked")->name(), "Shown");
}

TEST(WorldSteps, ShowingAnObjectCreatesAndStartsItsTree) {
    TestWorld world;
    world->loadScene("Order");
    world->runSceneStarts();
    world.journal().clear();

    engine::SceneObject& parent = world->createObject("Parent");
    // Hidden before the child is added, so the component joins a hidden tree and its creation has
    // to wait.
    parent.setShown(false);
    auto& recorder = world->createObject("Kid", &parent).addComponent<Recorder>("kid");
    EXPECT_TRUE(world.journal().empty()) << "a hidden object is not created";
    EXPECT_EQ(world->find("Kid"), nullptr);

    parent.setShown(true);
    // Creation happens inside setShown, with no tick needed; the start waits for the next tick.
    EXPECT_THAT(world.journal(), ElementsAre("kid:create"));
    EXPECT_EQ(world->find("Kid"), &recorder.object());
    world.tick();
    // Guards the indexing below. Entry 0 is the creation, and the start must come before the first
    // physics step of the tick, even that of "early".
    ASSERT_GE(world.journal().size(), 3u);
    EXPECT_EQ(world.journal()[1], "kid:start");
    EXPECT_EQ(world.journal()[2], "early:physics");

    parent.setShown(false);
    // Cleared after hiding, so the checks below would catch a step taken while hidden as well as a
    // second creation or start after showing.
    world.journal().clear();
    world.tick();
    for (const std::string& entry : world.journal()) EXPECT_EQ(entry.find("kid"), std::string::npos) << entry;
    parent.setShown(true);
    world.tick();
    EXPECT_EQ(std::count(world.journal().begin(), world.journal().end(), "kid:create"), 0) << "created once";
    EXPECT_EQ(std::count(world.journal().begin(), world.journal().end(), "kid:start"), 0) << "started once";
}

TEST(WorldSteps, DestroyIsDeferredToTheEndOfTheStepAndTakesTheChildren) {
    TestWorld world;
    world->loadScene("Order");
    world->runSceneStarts();
    engine::SceneObject* second = world->find("Second");
    // Refs are kept because the objects are gone after the tick, when a plain pointer could no
    // longer be used.
    const engine::ObjectRef secondRef = second->ref();
    const engine::ObjectRef childRef = world->find("Child")->ref();
    world.journal().clear();

    world->destroy(*second);
    EXPECT_TRUE(secondRef) << "the object lives until the step ends";
    EXPECT_EQ(world->find("Second"), nullptr) << "an object being destroyed is not found";
    world.tick();
    EXPECT_FALSE(secondRef);
    EXPECT_FALSE(childRef);
    // Being destroyed already stops the steps: the tick that removes the object gives it no
    // physics step, and its child no frame step.
    for (const std::string& entry : world.journal()) {
        EXPECT_EQ(entry.find("second:physics"), std::string::npos);
        EXPECT_EQ(entry.find("child:frame"), std::string::npos);
    }
}

// A component that destroys another object during its step: the victim
// still finishes nothing after that point, and nothing is removed mid-walk.
class Destroyer : public Recorder {
public:
    using Recorder::Recorder;
    // Runs on each physics step but acts once: find no longer returns an object that is being
    // destroyed, so the victim is not destroyed twice, and "Spawned" is only made while none is
    // found. It calls note itself because this override replaces the step of Recorder.
    void onPhysicsStep() override {
        if (engine::SceneObject* victim = world().find("Second")) world().destroy(*victim);
        if (!world().find("Spawned")) world().createObject("Spawned").addComponent<Recorder>("spawned");
        note("physics");
    }
};

TEST(WorldSteps, ObjectsDestroyedOrMadeDuringAStepDoNotDisturbIt) {
    TestWorld world;
    world->loadScene("Order");
    // Added before the starts, so the destroyer is started with the scene and takes part in the
    // first tick.
    world->find("First")->addComponent<Destroyer>("destroyer");
    world->runSceneStarts();
    world.journal().clear();
    world.tick();
    const auto& j = world.journal();
    // The destroyer steps after "Second" (it was added last): the victim had
    // its physics step before the destroy and takes none after it.
    EXPECT_EQ(std::count(j.begin(), j.end(), "second:physics"), 1);
    // The destroy falls between the physics and frame steps of one tick, so the victim and its
    // child miss the frame step of that same tick.
    EXPECT_EQ(std::count(j.begin(), j.end(), "second:frame"), 0);
    EXPECT_EQ(std::count(j.begin(), j.end(), "child:frame"), 0);
    EXPECT_EQ(std::count(j.begin(), j.end(), "spawned:create"), 1);
    EXPECT_EQ(std::count(j.begin(), j.end(), "spawned:start"), 1) << "started before its first step";
    // Made in the middle of the physics steps, the new object is still created, started and given
    // its frame step within the same tick.
    EXPECT_EQ(std::count(j.begin(), j.end(), "spawned:frame"), 1);
    // The removal also completes within this tick, and the destroy step runs exactly once.
    EXPECT_EQ(std::count(j.begin(), j.end(), "second:destroy"), 1);
}

// A component whose start or physics step throws, as a content error met
// while the app runs does (the runner then ends the run with its message).
class Failing : public engine::Component {
public:
    // Chooses where the failure happens: true throws from the start, false lets the start pass so
    // that the first physics step throws.
    bool failInStart = true;
    // Counter owned by the test. It must be set before the component is destroyed, since onDestroy
    // writes through it without a null check, and it must outlive the world.
    int* destroyed = nullptr;
    void onSceneStart() override {
        if (failInStart) throw std::runtime_error("start failed");
    }
    void onPhysicsStep() override { throw std::runtime_error("step failed"); }
    void onDestroy() override { ++*destroyed; }
};

TEST(WorldSteps, AWorldTornDownAfterAStepThrewStillDestroysItsComponents) {
    for (const bool failInStart : {true, false}) {
        SCOPED_TRACE(failInStart ? "thrown by a start" : "thrown by a physics step");
        // Declared outside the inner block, because the destroy step writes to it while the world
        // is torn down at the end of that block.
        int destroyed = 0;
        {
            TestWorld world;
            world->loadScene("Order");
            Failing& failing = world->find("First")->addComponent<Failing>();
            failing.failInStart = failInStart;
            failing.destroyed = &destroyed;
            if (failInStart) {
                EXPECT_THROW(world->runSceneStarts(), std::runtime_error);
            } else {
                world->runSceneStarts();
                // The start has passed by now, so the exception can only come from the physics
                // step, and it must reach the caller of tick.
                EXPECT_THROW(world.tick(), std::runtime_error);
            }
        }
        // Exactly one: a component whose start threw still gets its destroy step, and tearing the
        // world down does not run it twice.
        EXPECT_EQ(destroyed, 1) << "its destroy step runs before the systems it may use are gone";
    }
}

TEST(WorldSteps, FocusChangesReachStartedComponents) {
    TestWorld world;
    world->loadScene("Order");
    world->runSceneStarts();
    world.journal().clear();
    world->setFocus(false);
    world->setFocus(true);
    // No tick is run, so the steps happen inside setFocus. Each change reaches every component in
    // start order before the next change begins.
    EXPECT_THAT(world.journal(), ElementsAre("early:blur", "first:blur", "second:blur", "child:blur",  //
                                             "early:focus", "first:focus", "second:focus", "child:focus"));
}

}  // namespace

// Has the frame step only: the world stops offering it the others.
class FrameOnly : public engine::Component {
public:
    // Counts the frame steps received, so a tick missed while paused or hidden shows as a gap
    // between ticks run and this number.
    int frames = 0;
    void onFrame() override { ++frames; }
};

TEST(WorldSteps, AClassWithOnlySomeStepsKeepsThemThroughPausesAndHiding) {
    TestWorld world;
    world->loadScene("Other");
    engine::SceneObject& object = world->createObject("Frames");
    auto& only = object.addComponent<FrameOnly>();
    world.tick(3);
    EXPECT_EQ(only.frames, 3);
    only.setEnabled(false);
    world.tick(2);
    // Enabled again before the object is hidden, so the next tick is missed because of the hiding
    // alone.
    only.setEnabled(true);
    object.setShown(false);
    world.tick(1);
    object.setShown(true);
    world.tick(2);
    // Of eight ticks, two passed while disabled and one while hidden: 3 + 2 = 5. A class dropped
    // from the frame steps after either pause would stay at 3.
    EXPECT_EQ(only.frames, 5);
}
