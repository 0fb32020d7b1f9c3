// The physics follows only objects that moved: a collider under a moved
// parent, however deep, goes with it, and one placed by hand between steps
// is found where it was put.
#include <gtest/gtest.h>

#include "tests/unit/physics_test_world.h"

namespace {

using physics_test::PhysicsWorld;
using physics_test::Vec3;

TEST(PhysicsMovedSync, ATriggerDeepUnderAMovingParentGoesWithIt) {
    // At depth 1 the zone hangs directly on the carrier; at depth 3 two empty levels lie between
    // them.
    for (int depth : {1, 3}) {
        PhysicsWorld w;
        w.floor();
        engine::SceneObject& ball = w.object("Ball", Vec3(6, 0.5f, 0));
        ball.addComponent<engine::SphereCollider>();
        engine::RigidBody& rb = w.body(ball);
        w.steps(300);
        // The ball must be asleep, so that only the zone's movement can bring the overlap about.
        ASSERT_TRUE(rb.isSleeping());

        engine::SceneObject& carrier = w.object("Carrier", Vec3(0, 1, 0));
        engine::SceneObject* holder = &carrier;
        for (int level = 1; level < depth; ++level) holder = &w.world().createObject("Level", holder);
        engine::BoxCollider& zone = w.box("Zone", Vec3(0, 1, 0), Vec3(1, 2, 1), true);
        zone.object().setParent(holder, true);
        w.body(carrier, 1.0f, false).setIsKinematic(true);
        auto& heard = w.listen(zone.object());
        w.everyStep(carrier, [](engine::SceneObject& o) { o.transform().translate(Vec3(0.1f, 0, 0), engine::Space::World); });
        // The zone travels 8 units. It reaches the ball at x 5 and clears it at 7, after about 50
        // and 70 steps, so both notices fall within the run.
        w.steps(80);
        EXPECT_EQ(heard.count("entered:Ball"), 1) << "depth " << depth;
        EXPECT_EQ(heard.count("left:Ball"), 1) << "depth " << depth;
    }
}

TEST(PhysicsMovedSync, ASleepingBodyPutElsewhereBetweenStepsIsFoundThere) {
    PhysicsWorld w;
    w.floor();
    auto& zone = w.box("Zone", Vec3(10, 1, 0), Vec3(2, 2, 2), true);
    auto& heard = w.listen(zone.object());
    engine::SceneObject& ball = w.object("Ball", Vec3(0, 0.5f, 0));
    ball.addComponent<engine::SphereCollider>();
    engine::RigidBody& rb = w.body(ball);
    w.steps(300);
    ASSERT_TRUE(rb.isSleeping());
    // The transform is written while no step is running, and the new place lies in the middle of
    // the zone, which spans x from 9 to 11.
    ball.transform().setPosition(Vec3(10, 0.5f, 0));
    // The first step finds the overlap; the second must not report it as entered again.
    w.steps(2);
    EXPECT_EQ(heard.count("entered:Ball"), 1);
    // The pose the body fell asleep with, at x 0, must not be written back over the new one.
    EXPECT_NEAR(ball.transform().position().x, 10.0f, 1e-3f);
}

}  // namespace
