// The stage camera follows "Parent" at a fixed offset in world axes after
// every frame and never turns, whatever way the wolf faces.
#include <gtest/gtest.h>

#include "engine/math/math.h"
#include "engine/scene/scene_object.h"
#include "tests/unit/stage_screen_world.h"

namespace {

using engine::Vec3;
using stage_screen_test::StageScreenWorld;

// The wolf is moved and turned by hand, one frame runs, and the camera must then stand at Parent's
// new position plus (0, 3.7, -7). With Parent at (2.5, 0, 8) that is (2.5, 3.7, 1); an offset that
// turned with a yaw of 90 would put the 7 units along X instead.
TEST(StageScreenCamera, KeepsExactlyItsOffsetFromParentWhateverWayTheWolfFaces) {
    StageScreenWorld app;
    engine::World& world = app.start();
    engine::SceneObject& camera = *world.find("Main Camera");
    engine::SceneObject& wolf = *world.find("Wolf");
    const engine::Quat placedRotation = camera.transform().rotation();
    const Vec3 offset(0, 3.7f, -7);

    struct Pose { Vec3 position; float yaw; };
    for (const Pose& pose : {Pose{{0, 0, 0}, 0}, Pose{{2.5f, 0, 8}, 90}, Pose{{-4, 1.5f, 30}, 180},
                             Pose{{11, 0, -3}, 237}}) {
        wolf.transform().setPosition(pose.position);
        wolf.transform().setEulerAngles(Vec3(0, pose.yaw, 0));
        app.frames(1);
        // Parent is read after the frame, so the camera is measured against where that frame left
        // it and not against the pose set above.
        const Vec3 parent = world.find("Parent")->transform().position();
        const Vec3 expected = parent + offset;
        const Vec3 seen = camera.transform().position();
        EXPECT_FLOAT_EQ(seen.x, expected.x) << "yaw " << pose.yaw;
        EXPECT_FLOAT_EQ(seen.y, expected.y) << "yaw " << pose.yaw;
        EXPECT_FLOAT_EQ(seen.z, expected.z) << "yaw " << pose.yaw;
        EXPECT_EQ(camera.transform().rotation(), placedRotation) << "the camera never turns";
    }
}

}  // namespace
