// The turning obstacles as the stages place them: the turning wall turns a
// fixed 1.35 degrees per physics step; the spinner and the wheel turn by
// seconds of frame time, however the frames fall, and the wheel holds its
// angle while it is stopped.
#include <gtest/gtest.h>

#include <cmath>

#include "game/objects/wheel_controller.h"
#include "tests/unit/objects_test_world.h"

namespace {

using objects_test::ObjectsWorld;
using objects_test::Vec3;

// The angle of a rotation about one axis, in degrees within (-180, 180].
float angleAbout(const engine::Quat& q, const Vec3& axis) {
    return glm::degrees(2 * std::atan2(glm::dot(Vec3(q.x, q.y, q.z), axis), q.w));
}

TEST(Spinners, TheTurningWallTurnsByPhysicsSteps) {
    ObjectsWorld w;
    engine::SceneObject& wall = w.place("TurningWall", Vec3(0, 0, 20));
    w.steps(40);
    EXPECT_NEAR(angleAbout(wall.transform().rotation(), Vec3(0, 1, 0)), 54.0f, 0.01f);
    EXPECT_NEAR(wall.transform().position().z, 20.0f, 1e-5f) << "turns in place";
}

TEST(Spinners, TheSpinnerTurnsBySecondsOfFrameTime) {
    for (const float frame : {0.02f, 0.05f, 0.1f}) {
        ObjectsWorld w;
        engine::SceneObject& spinner = w.place("Spinner", Vec3(0, 0, 20));
        const int frames = static_cast<int>(std::lround(1.0f / frame));
        for (int i = 0; i < frames; ++i) w->tick(frame);
        EXPECT_NEAR(angleAbout(spinner.transform().rotation(), Vec3(0, 1, 0)), 90.0f, 0.05f) << "frames of " << frame;
    }
}

TEST(Spinners, TheWheelHoldsItsAngleWhileStoppedAndGoesOnFromThere) {
    ObjectsWorld w;
    engine::SceneObject& hub = *w.place("Wheel", Vec3(0, 0, 20)).findChild("Hub");
    auto& wheel = *hub.getComponent<game::WheelController>();
    w.steps(25);  // half a second at 60 degrees a second
    EXPECT_NEAR(angleAbout(hub.transform().rotation(), Vec3(1, 0, 0)), 30.0f, 0.01f);
    wheel.isRotating = false;
    w.steps(50);
    EXPECT_NEAR(angleAbout(hub.transform().rotation(), Vec3(1, 0, 0)), 30.0f, 0.01f);
    wheel.isRotating = true;
    w.steps(25);
    EXPECT_NEAR(angleAbout(hub.transform().rotation(), Vec3(1, 0, 0)), 60.0f, 0.01f);
}

}  // namespace
