// The camera impulse source: one call, one short shake that dies out to
// nothing; the shake is an offset on the rendered pose of the cameras on or
// under its object and never moves a transform.
#include <cmath>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/camera/impulse_source.h"
#include "tests/support/test_components.h"

namespace {

using engine::Camera;
using engine::ImpulseSource;
using engine::Vec3;
using testing_support::TestWorld;

// The tests set off GenerateImpulse, step the world and compare the source's offset with the pose
// the camera renders and with the transform. Rig puts a camera and a source on one object, and its
// members depend on their order: the world has to exist before the object, and the object before
// its components. Frame counts and limits come from the source's own duration and amplitude, so
// the tests keep working when those defaults change.
struct Rig {
    TestWorld world;
    engine::SceneObject& object = world->createObject("Shake");
    Camera& camera = object.addComponent<Camera>();
    ImpulseSource& source = object.addComponent<ImpulseSource>();

    Rig() {
        object.transform().setPosition({1, 2, 3});
        object.transform().setEulerAngles({10, 20, 0});
        // One frame runs with the pose set, so a test takes its reference values from a world
        // already in motion.
        world.tick();
    }
};

TEST(CameraImpulse, OneImpulseShakesTheRenderedPoseThenDiesOutLeavingTheTransform) {
    Rig rig;
    const Vec3 position = rig.object.transform().position();
    const engine::Quat rotation = rig.object.transform().rotation();
    EXPECT_EQ(rig.source.currentOffset(), Vec3(0.0f));

    rig.source.GenerateImpulse();
    EXPECT_TRUE(rig.source.isShaking());
    EXPECT_NEAR(glm::length(rig.source.currentOffset()), rig.source.amplitude, 1e-5f) << "it starts at full strength";

    // Rounded up so that the frames cover the whole shake. A duration of 0.5 s, for example, would
    // take 25 steps of 0.02 s.
    const int frames = static_cast<int>(std::ceil(rig.source.duration / engine::Time::kPhysicsStep));
    float earlyPeak = 0, latePeak = 0;
    for (int i = 0; i < frames; ++i) {
        rig.world.tick();
        const Vec3 offset = rig.source.currentOffset();
        // Each frame counts towards the peak of its half: of 25 frames, 0 to 11 are early and 12
        // to 24 late. Peaks are compared because a single frame may catch the shake near zero.
        float& peak = i < frames / 2 ? earlyPeak : latePeak;
        peak = std::max(peak, glm::length(offset));
        EXPECT_EQ(rig.object.transform().position(), position) << "frame " << i;
        // The offset is added to the position as it stands, and the rotation is left alone.
        EXPECT_EQ(rig.camera.renderedPosition(), position + offset);
        EXPECT_EQ(rig.camera.renderedRotation(), rotation);
    }
    EXPECT_GT(earlyPeak, rig.source.amplitude * 0.3f);
    EXPECT_LT(latePeak, earlyPeak * 0.5f) << "the shake fades";

    EXPECT_FALSE(rig.source.isShaking());
    EXPECT_EQ(rig.source.currentOffset(), Vec3(0.0f));
    EXPECT_EQ(rig.camera.renderedPosition(), position);
    rig.world.tick(20);
    EXPECT_EQ(rig.source.currentOffset(), Vec3(0.0f)) << "one call, one shake";
}

TEST(CameraImpulse, RunsOnUnscaledTimeSoAPausedGameIsNotLeftShaken) {
    Rig rig;
    // With the scale at 0, a shake on scaled time would never end and the camera would stay
    // displaced.
    rig.world->time().timeScale = 0.0f;
    rig.source.GenerateImpulse();
    rig.world.tick(static_cast<int>(std::ceil(rig.source.duration / engine::Time::kPhysicsStep)));
    EXPECT_EQ(rig.source.currentOffset(), Vec3(0.0f));
}

TEST(CameraImpulse, ACallDuringAShakeStartsItAgainAndHidingEndsIt) {
    Rig rig;
    ASSERT_TRUE(engine::ComponentRegistry::call(rig.source, "GenerateImpulse", std::nullopt))
        << "content and other components call it by name";
    rig.world.tick(10);
    // Ten frames in, the second call brings the offset back to exactly one amplitude, so it
    // replaces the running shake and does not add to it.
    rig.source.GenerateImpulse();
    EXPECT_NEAR(glm::length(rig.source.currentOffset()), rig.source.amplitude, 1e-5f);

    rig.object.setShown(false);
    // The offset is gone at once, before any tick, and showing the object again does not bring the
    // shake back.
    EXPECT_EQ(rig.source.currentOffset(), Vec3(0.0f));
    rig.object.setShown(true);
    rig.world.tick();
    EXPECT_EQ(rig.source.currentOffset(), Vec3(0.0f));
}

TEST(CameraImpulse, ASourceShakesCamerasOnOrUnderItsObjectOnly) {
    TestWorld world;
    engine::SceneObject& rig = world->createObject("Shake");
    ImpulseSource& source = rig.addComponent<ImpulseSource>();
    // This camera has no source on its own object; it takes the shake from the one on its parent.
    Camera& child = world->createObject("Main", &rig).addComponent<Camera>();
    Camera& other = world->createObject("Other").addComponent<Camera>();
    world.tick();

    // No tick follows before the offsets are read, so an impulse must reach the cameras straight
    // away.
    source.GenerateImpulse();
    EXPECT_EQ(child.shakeOffset(), source.currentOffset());
    EXPECT_NE(child.shakeOffset(), Vec3(0.0f));
    EXPECT_EQ(other.shakeOffset(), Vec3(0.0f));
}

}  // namespace
