// Rigid bodies: gravity brings them to rest on the scenery at the height
// their shape gives, forces act for one step and impulses at once, what a
// component moves pushes and carries them, and touching sends one
// collision notice to each side.
#include <cmath>
#include <fstream>

#include <gtest/gtest.h>

#include "tests/unit/physics_test_world.h"

namespace {

using engine::Vec3;
using physics_test::PhysicsWorld;

// Seconds in one physics step; the expected speeds and distances below are worked out from it.
// With 200 steps to four seconds, as the first test counts, it is 0.02.
constexpr float kStep = engine::Time::kPhysicsStep;

// One shape to drop. The collider is added through a function because each case builds its object
// anew in its own world.
struct RestCase {
    const char* what;
    std::function<void(engine::SceneObject&)> shape;
    // Set on the object, not on the collider, so it also scales the collider: a box of edge 1 at
    // scale 2 is 2 high and rests with its origin at 1.
    Vec3 scale;
    float restingY;  // of the object's origin, above a floor at 0
};

TEST(PhysicsBodies, AFallingBodyComesToRestOnTheFloorAtTheHeightOfItsShape) {
    // The resting height is the distance from the origin down to the lowest point of the shape. A
    // sphere of radius 0.25 gives 0.25, while a unit box centred 0.5 above its origin has its
    // underside at the origin and gives 0.
    const std::vector<RestCase> cases = {
        {"unit box", [](engine::SceneObject& o) { o.addComponent<engine::BoxCollider>(); }, Vec3(1), 0.5f},
        {"sphere", [](engine::SceneObject& o) { o.addComponent<engine::SphereCollider>().radius = 0.25f; }, Vec3(1),
         0.25f},
        {"box on a scaled object", [](engine::SceneObject& o) { o.addComponent<engine::BoxCollider>(); }, Vec3(2),
         1.0f},
        {"box centred above its origin",
         [](engine::SceneObject& o) { o.addComponent<engine::BoxCollider>().center = Vec3(0, 0.5f, 0); }, Vec3(1),
         0.0f},
    };
    for (const RestCase& c : cases) {
        // A fresh world for each case, so the body that landed before is not in the way of the
        // next one.
        PhysicsWorld w;
        w.floor();
        // Placed off the world's axis, so the x check below also fails if a step puts the body
        // back at zero or lets it drift sideways.
        engine::SceneObject& falling = w.object("Falling", Vec3(1, 4, 2));
        falling.transform().setLocalScale(c.scale);
        c.shape(falling);
        engine::RigidBody& rb = w.body(falling);
        // The fall itself takes under a second; the remaining steps let the landing settle.
        w.steps(200);  // four seconds
        EXPECT_NEAR(falling.transform().position().y, c.restingY, 0.02f) << c.what;
        EXPECT_NEAR(falling.transform().position().x, 1.0f, 0.01f) << c.what;
        // The height alone would also fit a body caught while passing through it, so the speed has
        // to be near zero too.
        EXPECT_LT(glm::length(rb.velocity()), 0.05f) << c.what;
        // Sleep comes only after a stretch of rest, hence a second run. The height is checked
        // again afterwards to catch a body that slowly sinks into the floor.
        w.steps(200);
        EXPECT_TRUE(rb.isSleeping()) << c.what << ": a body at rest goes to sleep";
        EXPECT_NEAR(falling.transform().position().y, c.restingY, 0.02f) << c.what;
    }
}

TEST(PhysicsBodies, LandingSendsOneCollisionToEachSide) {
    PhysicsWorld w;
    engine::BoxCollider& floor = w.floor();
    // Both listeners are in place before the first step, because the one notice of the landing is
    // sent during the run and is not repeated.
    auto& floorHeard = w.listen(floor.object());
    engine::SceneObject& crate = w.object("Crate", Vec3(0, 2, 0));
    crate.addComponent<engine::BoxCollider>();
    w.body(crate, 3.0f);
    auto& crateHeard = w.listen(crate);
    // Three seconds. The crate meets the floor after about half a second and lies on it for the
    // rest, so a notice sent for each step of contact would push the counts far above 1.
    w.steps(150);

    // The counts are asserted, not merely expected, since the lines below index the first element
    // of each list.
    ASSERT_EQ(crateHeard.collisions.size(), 1u) << "resting on the floor is not a new collision";
    ASSERT_EQ(floorHeard.collisions.size(), 1u);
    const engine::Collision& toCrate = crateHeard.collisions[0];
    EXPECT_EQ(toCrate.object, &floor.object());
    EXPECT_EQ(toCrate.collider, &floor);
    // Scenery has no rigid body, so a receiver has to be ready for null here. The floor's own
    // notice, further down, carries the crate's body.
    EXPECT_EQ(toCrate.rigidBody, nullptr);
    ASSERT_FALSE(toCrate.contacts.empty());
    // The normal points from the other object toward the one being told.
    EXPECT_NEAR(toCrate.contacts[0].normal.y, 1.0f, 1e-3f) << "out of the floor, toward the crate";
    EXPECT_NEAR(toCrate.contacts[0].point.y, 0.0f, 0.05f);
    // Fallen 1.5 units: about 5.4 units per second as it met the floor.
    EXPECT_NEAR(toCrate.relativeVelocity.y, -5.4f, 0.4f);

    // The same contact seen from the floor: normal and relative velocity both change sign. The
    // velocity is the receiver's minus the other's, so the crate is told 0 taken from -5.4 and the
    // floor -5.4 taken from 0.
    const engine::Collision& toFloor = floorHeard.collisions[0];
    EXPECT_EQ(toFloor.object, &crate);
    EXPECT_EQ(toFloor.rigidBody, crate.getComponent<engine::RigidBody>());
    EXPECT_NEAR(toFloor.contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(toFloor.relativeVelocity.y, 5.4f, 0.4f);
}

TEST(PhysicsBodies, AnImpulseChangesTheVelocityAtOnceAndAtAPointAlsoTurnsTheBody) {
    PhysicsWorld w;
    engine::SceneObject& puck = w.object("Puck", Vec3(0, 5, 0));
    puck.addComponent<engine::BoxCollider>();
    // Without gravity or a floor, only the impulses below can change the velocity or the spin.
    engine::RigidBody& rb = w.body(puck, 2.0f, false);
    rb.setAngularDrag(0.0f);
    w.steps(1);

    rb.addImpulse(Vec3(4, 0, 0));
    // Read before another step is run: 4 / 2 = 2 has to be there as soon as the call returns.
    EXPECT_NEAR(rb.velocity().x, 2.0f, 1e-4f) << "impulse / mass";
    w.steps(5);
    EXPECT_NEAR(rb.velocity().x, 2.0f, 1e-4f) << "nothing slows it";
    // Five steps of 0.02 seconds at 2 units per second come to 0.2.
    EXPECT_NEAR(puck.transform().position().x, 2.0f * 5 * kStep, 1e-3f);
    EXPECT_NEAR(glm::length(rb.angularVelocity()), 0.0f, 1e-5f) << "through the centre it does not turn";

    // Clears only the linear part, so the next impulse can be checked against the same 2. The spin
    // is already zero, as the line above shows.
    rb.setVelocity(Vec3(0));
    // The point is in world space and is taken from the present position, because the puck has
    // drifted since it was placed.
    const Vec3 top = puck.transform().position() + Vec3(0, 0.5f, 0);
    rb.addImpulseAtPoint(Vec3(4, 0, 0), top);
    EXPECT_NEAR(rb.velocity().x, 2.0f, 1e-4f) << "the same push of the centre";
    // The torque is (0, 0.5, 0) x (4, 0, 0) = (0, 0, -2). A uniform unit cube of mass 2 has an
    // inertia of 1/3, which gives about -6 radians per second; the bound is kept loose and checks
    // mainly the direction.
    EXPECT_LT(rb.angularVelocity().z, -1.0f) << "pushed above its centre along +x, it turns about -z";
    w.steps(5);
    EXPECT_GT(engine::upOf(puck.transform().rotation()).x, 0.1f) << "the turn reaches the transform: its top leans to +x";
}

TEST(PhysicsBodies, AForceActsForOneStepWhereAnImpulseActsAtOnce) {
    struct Case {
        const char* what;
        bool impulse;
        // With a push of 10 on a mass of 2, the force gives 10 x 0.02 / 2 = 0.1 and the impulse 10
        // / 2 = 5.
        float expected;  // velocity after the first and after the second step
    };
    const float mass = 2.0f;
    const Vec3 push(10, 0, 0);
    for (const Case c : {Case{"force", false, push.x * kStep / mass}, Case{"impulse", true, push.x / mass}}) {
        PhysicsWorld w;
        engine::SceneObject& o = w.object("Ball", Vec3(0, 5, 0));
        o.addComponent<engine::SphereCollider>();
        engine::RigidBody& rb = w.body(o, mass, false);
        w.steps(1);
        if (c.impulse) {
            rb.addImpulse(push);
        } else {
            // Given in two halves, so a second call that replaced the first would end at 0.05
            // instead of 0.1.
            rb.addForce(push * 0.5f);
            rb.addForce(push * 0.5f);  // forces given in one step add up
        }
        // A force only waits for the next step, so the velocity still reads 0 here, while the
        // impulse already shows.
        EXPECT_NEAR(rb.velocity().x, c.impulse ? c.expected : 0.0f, 1e-5f) << c.what << " before the step";
        w.steps(1);
        EXPECT_NEAR(rb.velocity().x, c.expected, 1e-5f) << c.what;
        // A force kept beyond its step would bring the velocity to 0.2 here.
        w.steps(1);
        EXPECT_NEAR(rb.velocity().x, c.expected, 1e-5f) << c.what << ": not given again";
    }
}

TEST(PhysicsBodies, DragSlowsABodyByItsFactorPerStep) {
    PhysicsWorld w;
    engine::SceneObject& o = w.object("Ball", Vec3(0, 5, 0));
    o.addComponent<engine::SphereCollider>();
    engine::RigidBody& rb = w.body(o, 1.0f, false);
    rb.setDrag(2.0f);
    w.steps(1);
    rb.setVelocity(Vec3(10, 0, 0));
    w.steps(10);
    // Each step divides the speed by 1 + 2 x 0.02 = 1.04, which leaves about 6.756 after ten.
    // Multiplying by 1 - 0.04 would leave 6.648 and a true exponential 6.703, both outside the
    // tolerance, so this pins the formula.
    EXPECT_NEAR(rb.velocity().x, 10.0f * std::pow(1.0f / (1.0f + 2.0f * kStep), 10.0f), 0.01f);
}

TEST(PhysicsBodies, SceneryMovedByAComponentPushesAndCarriesBodies) {
    PhysicsWorld w;
    w.floor();
    // A platform gliding along +x with a crate on it, and a wall coming at a ball along -x.
    engine::BoxCollider& platform = w.box("Platform", Vec3(0, 0.25f, 0), Vec3(4, 0.5f, 4));
    // The platform has a collider and no rigid body; its motion is known only from its transform
    // changing, 0.02 per step or 1 unit per second.
    w.everyStep(platform.object(), [](engine::SceneObject& o) { o.transform().translate(Vec3(0.02f, 0, 0)); });
    // The platform's top is at 0.5, so the crate rests at 1.0 and starts a hair above it.
    engine::SceneObject& crate = w.object("Crate", Vec3(0, 1.01f, 0));
    crate.addComponent<engine::BoxCollider>();
    w.body(crate).setFriction(1.0f);

    // Set 20 units away along z, so this pair and the platform cannot touch each other.
    engine::BoxCollider& wall = w.box("Wall", Vec3(10, 1, 20), Vec3(0.5f, 2, 4));
    w.everyStep(wall.object(), [](engine::SceneObject& o) { o.transform().translate(Vec3(-0.05f, 0, 0)); });
    engine::SceneObject& ball = w.object("Ball", Vec3(7, 0.5f, 20));
    ball.addComponent<engine::SphereCollider>();
    w.body(ball);

    // The wall's front goes from 9.75 to 4.75. It meets the ball, whose near side is at 7.5, after
    // about 45 steps and pushes it for the rest.
    w.steps(100);
    const float platformX = platform.object().transform().position().x;
    EXPECT_NEAR(platformX, 2.0f, 1e-3f);
    // The tolerance leaves room for slipping while the crate is brought up to the platform's
    // speed.
    EXPECT_NEAR(crate.transform().position().x, platformX, 0.15f) << "carried by the platform";
    EXPECT_NEAR(crate.transform().position().y, 1.0f, 0.03f);
    const float wallFront = wall.object().transform().position().x - 0.25f;
    // Only an upper bound, since the ball may roll on ahead of the wall. Using 0.45 for a ball of
    // radius 0.5 allows a small overlap in the contact.
    EXPECT_LT(ball.transform().position().x, wallFront - 0.45f) << "pushed ahead of the wall, not through it";
}

TEST(PhysicsBodies, PlacingADynamicObjectMovesItsBody) {
    PhysicsWorld w;
    w.floor();
    engine::SceneObject& crate = w.object("Crate", Vec3(0, 0.5f, 0));
    crate.addComponent<engine::BoxCollider>();
    engine::RigidBody& rb = w.body(crate);
    w.steps(200);
    // The crate has to be asleep first: the test is about a placement that reaches a body the
    // simulation has stopped moving.
    ASSERT_TRUE(rb.isSleeping());
    crate.transform().setPosition(Vec3(5, 3, 0));
    w.steps(1);
    // Only x is checked after this step, because gravity has already begun to change y. A body
    // that wrote its old pose back would read 0.
    EXPECT_NEAR(crate.transform().position().x, 5.0f, 1e-4f);
    EXPECT_FALSE(rb.isSleeping());
    w.steps(100);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f) << "it falls again from where it was put";
}

TEST(PhysicsBodies, RemovingWhatABodySleepsOnWakesIt) {
    PhysicsWorld w;
    // The shelf's top is at 2, so the crate starts at its resting height of 2.5 and the floor is
    // there to catch it later.
    engine::BoxCollider& shelf = w.box("Shelf", Vec3(0, 1.5f, 0), Vec3(2, 1, 2));
    w.floor();
    engine::SceneObject& crate = w.object("Crate", Vec3(0, 2.5f, 0));
    crate.addComponent<engine::BoxCollider>();
    engine::RigidBody& rb = w.body(crate);
    w.steps(200);
    ASSERT_TRUE(rb.isSleeping());
    // A sleeping body is not moved by gravity, so unless losing its support wakes it, the crate
    // would hang at 2.5.
    w.world().destroy(shelf.object());
    w.steps(100);
    EXPECT_NEAR(crate.transform().position().y, 0.5f, 0.02f);
}

TEST(PhysicsBodies, SceneFilesDescribeCollidersRigidBodiesAndMovers) {
    // Declared before the world, so the directory outlives everything that may read from it.
    testing_support::TempDir content;
    std::filesystem::create_directories(content.path() / "scenes");
    // The stream is a temporary that closes at the end of this statement, so the whole file is on
    // disk before the scene is loaded.
    std::ofstream(content.path() / "scenes" / "Bodies.json") << R"({"objects": [
        {"name": "Floor", "position": [0, -0.5, 0],
         "components": [{"class": "BoxCollider", "size": [20, 1, 20]}]},
        {"name": "Ball", "position": [0, 3, 0],
         "components": [{"class": "SphereCollider", "radius": 0.25, "center": [0, 0.25, 0]},
                        {"class": "RigidBody", "mass": 4, "drag": 0.5, "angularDrag": 0.1, "friction": 0.2,
                         "bounciness": 0.3, "useGravity": true, "isKinematic": false, "freezeRotationY": true}]},
        {"name": "Zone", "components": [{"class": "CapsuleCollider", "isTrigger": true, "radius": 1,
                                         "height": 4, "direction": 2}]},
        {"name": "Wolf", "position": [5, 1, 0],
         "components": [{"class": "CharacterMover", "radius": 0.4, "height": 1.5, "center": [0, 0.1, 0],
                         "skinWidth": 0.05}]}
    ]})";
    PhysicsWorld w(content.path());
    w.world().loadScene("Bodies");
    w.world().runSceneStarts();
    auto* rb = w.world().find("Ball")->getComponent<engine::RigidBody>();
    ASSERT_NE(rb, nullptr);
    EXPECT_EQ(rb->mass(), 4.0f);
    EXPECT_EQ(rb->bounciness(), 0.3f);
    // Axes are counted from 0, so 1 is the y axis that the file freezes.
    EXPECT_TRUE(rb->freezesRotation(1));
    auto* zone = w.world().find("Zone")->getComponent<engine::CapsuleCollider>();
    EXPECT_TRUE(zone->isTrigger);
    EXPECT_EQ(zone->direction, 2);
    auto* mover = w.world().find("Wolf")->getComponent<engine::CharacterMover>();
    EXPECT_EQ(mover->skinWidth, 0.05f);
    EXPECT_EQ(mover->center, Vec3(0, 0.1f, 0));
    w.steps(200);
    // The sphere's centre is 0.25 above the origin and its radius is 0.25, so the origin ends
    // level with the floor's top at 0. On the way the ball falls through Zone, which must be a
    // trigger for it to get there.
    EXPECT_NEAR(w.world().find("Ball")->transform().position().y, 0.0f, 0.02f) << "the sphere sits on its centre offset";
}

}  // namespace
