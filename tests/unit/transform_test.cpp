// Transforms: world poses through parents, moves and turns along the
// object's own axes, looking at a point, and Euler angles.
#include <gtest/gtest.h>

#include "tests/support/test_components.h"

namespace {

using engine::Vec3;

// Checks the engine's transforms against poses worked out by hand, each part within 1e-4 to allow
// for float rounding. The world tests place objects, change them through Transform and read back
// world or local values. The last test needs no world and sends angles through the two Euler
// conversions. Forward is +z for an unturned object, and a turn of 90 degrees about y takes it to
// +x.
void expectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4);
    EXPECT_NEAR(actual.y, expected.y, 1e-4);
    EXPECT_NEAR(actual.z, expected.z, 1e-4);
}

TEST(Transform, ChildrenFollowTheirParentsPose) {
    testing_support::TestWorld world;
    engine::SceneObject& parent = world->createObject("Parent");
    engine::SceneObject& child = world->createObject("Child", &parent);
    parent.transform().setPosition({10, 0, 0});
    // The parent's turn carries the child's local (0, 0, 1) to world (1, 0, 0), which added to the
    // parent's (10, 0, 0) gives (11, 0, 0).
    parent.transform().setEulerAngles({0, 90, 0});
    child.transform().setLocalPosition({0, 0, 1});
    expectNear(child.transform().position(), {11, 0, 0});
    expectNear(child.transform().forward(), {1, 0, 0});

    // setPosition takes a world point, so the local position is worked back through the parent.
    // The offset (0, 5, 0) lies along the axis of the turn and comes out unchanged.
    child.transform().setPosition({10, 5, 0});
    expectNear(child.transform().localPosition(), {0, 5, 0});

    child.setParent(nullptr);  // keeps its world pose
    expectNear(child.transform().position(), {10, 5, 0});
    expectNear(child.transform().forward(), {1, 0, 0});
}

TEST(Transform, MovesAndTurnsAlongItsOwnAxes) {
    testing_support::TestWorld world;
    engine::Transform& t = world->createObject("Mover").transform();
    t.rotate(Vec3(0, 90, 0));
    t.translate({0, 0, 2});
    expectNear(t.position(), {2, 0, 0});
    // World space ignores the object's turn, so this adds 2 to z, where the same move above added
    // 2 to x.
    t.translate({0, 0, 2}, engine::Space::World);
    expectNear(t.position(), {2, 0, 2});
    t.rotate(Vec3(0, -90, 0));
    expectNear(t.forward(), {0, 0, 1});
}

TEST(Transform, LooksAtAPoint) {
    testing_support::TestWorld world;
    engine::Transform& t = world->createObject("Looker").transform();
    t.setPosition({1, 0, 1});
    // The point is straight behind, a half turn away, and up must still be +y afterwards.
    t.lookAt({1, 0, -4});
    expectNear(t.forward(), {0, 0, -1});
    expectNear(t.up(), {0, 1, 0});
    t.lookAt({4, 3, 1});
    expectNear(t.forward(), glm::normalize(Vec3(3, 3, 0)));
}

TEST(Transform, EulerAnglesRoundTrip) {
    // Angles come back in the form they went in, 270 and 350 rather than -90 and -10. The x angles
    // stay clear of 90, where different y and z angles can describe the same turn.
    for (const Vec3 degrees : {Vec3(0, 0, 0), Vec3(10, 20, 30), Vec3(0, 270, 0), Vec3(45, 0, 0), Vec3(350, 100, 5)}) {
        expectNear(engine::toEulerDegrees(engine::eulerDegrees(degrees)), degrees);
    }
}

}  // namespace
