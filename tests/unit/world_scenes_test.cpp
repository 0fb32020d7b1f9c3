// Scene loads: the keep-alive rule across a scene entered twice, templates
// placed by name, and the timings of the scene fade loader.
#include <gtest/gtest.h>

#include "engine/content/content_error.h"
#include "game/core/dont_dest.h"
#include "tests/support/test_components.h"

namespace {

using testing_support::Linker;
using testing_support::Recorder;
using testing_support::TestWorld;

// Counts by renaming: each hit becomes "counted", so the next find returns another object or null.
// The objects stay renamed, so a test must do its own lookups by that name before calling this.
// Passing "counted" itself would never end, because the rename would change nothing.
int countNamed(engine::World& world, std::string_view name) {
    int count = 0;
    for (engine::SceneObject* object = world.find(name); object;) {
        ++count;
        object->setName("counted");  // so find moves on to the next copy
        object = world.find(name);
    }
    return count;
}

TEST(KeepAlive, EnteringASceneTwiceKeepsTheFirstCopyWithItsState) {
    TestWorld world;
    world->loadScene("Keep");
    engine::SceneObject* keeper = world->find("Keeper");
    ASSERT_NE(keeper, nullptr);
    // The value marks this particular copy, so a later read of 42 shows that its state came
    // through the scene changes and not just an object of the same name.
    keeper->getComponent<Recorder>()->counter = 42;
    // The plain pointer would dangle if the object were removed; the ref turns false instead, so
    // it can be tested after each load.
    const engine::ObjectRef firstKeeper = keeper->ref();

    world->loadScene("Other");
    // "Plain" belongs to "Keep" without being kept alive, so its absence shows that the old scene
    // really was cleared while the keeper stayed.
    EXPECT_EQ(world->find("Plain"), nullptr);
    ASSERT_TRUE(firstKeeper);
    EXPECT_NE(world->find("Elsewhere"), nullptr);

    world->loadScene("Keep");
    // Destroys are deferred to the end of a step, so a tick runs before the copies are counted.
    world.tick();
    ASSERT_TRUE(firstKeeper) << "the first copy survives";
    EXPECT_EQ(firstKeeper->getComponent<Recorder>()->counter, 42);
    EXPECT_EQ(game::DontDest::instance(*world), firstKeeper->getComponent<game::DontDest>());
    EXPECT_EQ(countNamed(*world, "Keeper"), 1);
    EXPECT_EQ(countNamed(*world, "Keeper2"), 1) << "each keep-alive class keeps its own object";
}

TEST(KeepAlive, AnInstanceWhoseObjectWasDestroyedCountsAsNone) {
    TestWorld world;
    world->loadScene("Keep");
    world->destroy(*world->find("Keeper"));
    // The destroy only takes effect at the end of a step. Without this tick the test would not
    // show what instance returns once the object is gone.
    world.tick();
    EXPECT_EQ(game::DontDest::instance(*world), nullptr);

    world->loadScene("Keep");
    engine::SceneObject* second = world->find("Keeper");
    ASSERT_NE(second, nullptr) << "a later copy takes the place of the destroyed one";
    EXPECT_EQ(game::DontDest::instance(*world), second->getComponent<game::DontDest>());
}

TEST(Templates, PlacedTemplatesResolveReferencesToTheirOwnParts) {
    TestWorld world;
    world->loadScene("Refs");
    auto* holder = world->find("Holder")->getComponent<Linker>();
    EXPECT_EQ(holder->target.get(), world->find("Panel")->findChild("Title"));
    ASSERT_EQ(holder->many.size(), 2u);
    EXPECT_EQ(holder->many[0].get(), world->find("Panel"));
    EXPECT_FALSE(holder->many[1]) << "null stays none";

    // Both towers come from scene data and each has its own "Top". A reference looked up by name
    // across the world would give both the same part, so each target is compared with the child of
    // its own tower.
    for (const char* name : {"TowerA", "TowerB"}) {
        engine::SceneObject* tower = world->find(name);
        ASSERT_NE(tower, nullptr) << name;
        EXPECT_EQ(tower->getComponent<Linker>()->target.get(), tower->findChild("Top")) << name;
        EXPECT_EQ(tower->tag(), "Tower");
    }

    // The quarter turn is about y and "Top" ends at (1, 2, 3), straight above the placed point (1,
    // 0, 3). A part on the turning axis does not move sideways, so the expected x and z are those
    // of the placement.
    engine::SceneObject& placed = world->place("Tower", {1, 0, 3}, engine::eulerDegrees({0, 90, 0}));
    EXPECT_EQ(placed.getComponent<Linker>()->target.get(), placed.findChild("Top"));
    const engine::Vec3 top = placed.findChild("Top")->transform().position();
    EXPECT_NEAR(top.x, 1, 1e-5);
    EXPECT_NEAR(top.y, 2, 1e-5);
    EXPECT_NEAR(top.z, 3, 1e-5);
    // The two towers of the scene and the one just placed make three.
    EXPECT_EQ(world->findAllWithTag("Tower").size(), 3u);
}

// Ticks of 0.02 s until the fader loads the scene, then until it is clear.
struct FadeTiming {
    int framesOut = 0;
    int framesIn = 0;
};

// The tick that loads the scene counts as fading out, and counting in begins after it. The target
// must differ from the current scene, or the first loop ends at once with zero. The cap of 1000
// ticks turns a fade that never finishes into a failed comparison instead of a hang.
FadeTiming measureFade(TestWorld& world, const char* scene, float seconds) {
    FadeTiming timing;
    world->fadeToScene(scene, seconds);
    while (world->sceneName() != scene && timing.framesOut < 1000) {
        world.tick();
        ++timing.framesOut;
    }
    while (world->fader().isFading() && timing.framesIn < 1000) {
        world.tick();
        ++timing.framesIn;
    }
    return timing;
}

TEST(SceneFader, FadesOutLoadsAndFadesInOverTheGivenSecondsOfScaledTime) {
    struct Case { float seconds; float timeScale; int frames; };
    // Frames are the seconds divided by the scaled tick, rounded up: 0.25 / 0.02 = 12.5 gives 13,
    // and 0.75 / 0.02 = 37.5 gives 38. At half speed a tick is worth 0.01 s, so 0.25 s takes 25.
    for (const Case c : {Case{0.25f, 1.0f, 13}, Case{0.75f, 1.0f, 38}, Case{0.25f, 0.5f, 25}}) {
        TestWorld world;
        world->loadScene("Other");
        world->time().timeScale = c.timeScale;
        const FadeTiming timing = measureFade(world, "Keep", c.seconds);
        EXPECT_EQ(timing.framesOut, c.frames) << c.seconds << " s at scale " << c.timeScale;
        EXPECT_EQ(timing.framesIn, c.frames) << c.seconds << " s at scale " << c.timeScale;
    }
}

TEST(SceneFader, TheCurrentSceneRunsUntilTheLoadAndOpacityIsObservable) {
    TestWorld world;
    world->loadScene("Keep");
    world->fadeToScene("Other", 0.25f);
    // Six ticks are 0.12 s of a 0.25 s fade, so the opacity is 0.12 / 0.25 = 0.48 and the old
    // scene is still the current one.
    world.tick(6);
    EXPECT_EQ(world->sceneName(), "Keep");
    EXPECT_NEAR(world->fader().opacity(), 0.48f, 1e-4);
    EXPECT_EQ(world->fader().phase(), engine::SceneFader::Phase::FadingOut);
    // Seven more make thirteen, the first tick at which 0.25 s has passed; the load and the change
    // to fading in both happen there.
    world.tick(7);
    EXPECT_EQ(world->sceneName(), "Other");
    EXPECT_EQ(world->fader().phase(), engine::SceneFader::Phase::FadingIn);
}

TEST(SceneFader, ASecondRequestDuringAFadeTakesOverAndLoadsOnce) {
    TestWorld world;
    world->loadScene("Keep");
    int loads = 0;
    // Added after the first load, so only the loads caused by fades are counted.
    world->addSceneListener([&](const std::string&) { ++loads; });
    world->fadeToScene("Other", 0.25f);
    world.tick(5);
    world->fadeToScene("Refs", 0.25f);
    // Twenty ticks are more than the thirteen a whole fade-out takes, so "Refs" has loaded. A
    // count of one shows that the replaced request for "Other" never loaded its scene.
    world.tick(20);
    EXPECT_EQ(world->sceneName(), "Refs");
    EXPECT_EQ(loads, 1);

    // A request while fading in starts a new fade-out from where it is.
    world->fadeToScene("Other", 0.25f);
    // Thirteen ticks cover a full fade-out, so "Other" has loaded and the request for "Keep"
    // arrives during its fade-in. The final count of three is "Refs", "Other" and "Keep".
    world.tick(13);
    world->fadeToScene("Keep", 0.25f);
    world.tick(40);
    EXPECT_EQ(world->sceneName(), "Keep");
    EXPECT_EQ(loads, 3);
}

TEST(Scenes, ABrokenSceneLeavesTheCurrentOneInPlace) {
    TestWorld world;
    world->loadScene("Keep");
    EXPECT_THROW(world->loadScene("NoSuchScene"), engine::ContentError);
    EXPECT_EQ(world->sceneName(), "Keep");
    // "Plain" does not outlive a change of scene, so finding it proves that the failed load threw
    // before anything of the current scene was removed.
    EXPECT_NE(world->find("Plain"), nullptr);
}

}  // namespace
