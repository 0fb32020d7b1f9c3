// The character mover: collide and slide against solid colliders, never
// through them, pushed out of walls that move into it, and a hit notice for
// each solid collider it runs into.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "tests/unit/physics_test_world.h"

namespace {

using engine::Vec3;
using physics_test::PhysicsWorld;

// Has to match the radius that PhysicsWorld::mover sets, because the limits below are computed
// from it.
constexpr float kRadius = 0.5f;
constexpr float kSlack = 1e-3f;

// A wall and a step to try against it. The last case matters most: from its stopping place at
// about 2.49 a step of 1.5 would end at 3.99, with the whole capsule clear of the thin wall, so a
// test for overlap at the end position would notice nothing.
struct TunnelCase {
    float thickness;
    float stepLength;
};

TEST(PhysicsMover, NeverPassesThroughAWallAndSlidesAlongIt) {
    for (const TunnelCase c : {TunnelCase{0.1f, 0.25f}, TunnelCase{0.02f, 0.25f}, TunnelCase{0.02f, 1.5f}}) {
        PhysicsWorld w;
        w.floor();
        engine::BoxCollider& wall = w.box("Wall", Vec3(3, 1, 0), Vec3(c.thickness, 2, 40));
        engine::CharacterMover& wolf = w.mover("Wolf", Vec3(0, 0, 0));
        auto& heard = w.listen(wolf.object());
        Vec3 step(c.stepLength, 0, 0);
        // The step is captured by reference, so assigning to it further down turns the walker
        // without adding another component.
        w.everyStep(wolf.object(), [&](engine::SceneObject&) { wolf.move(step); });
        // The furthest x the centre may reach: the wall's near face less the radius, for example 3
        // - 0.05 - 0.5 = 2.45.
        const float limit = 3.0f - c.thickness / 2 - kRadius;
        const std::string what = "wall " + std::to_string(c.thickness) + ", step " + std::to_string(c.stepLength);

        // Checked after every step, and for long enough that even the short step keeps pressing on
        // the wall long after reaching it.
        for (int i = 0; i < 40; ++i) {
            w.steps(1);
            ASSERT_LE(wolf.object().transform().position().x, limit + kSlack) << what << " at step " << i;
        }
        const Vec3 stopped = wolf.object().transform().position();
        // The mover keeps a gap of up to its skin width, so it may stop short of the limit by that
        // much and no more.
        EXPECT_GE(stopped.x, limit - wolf.skinWidth - kSlack) << what << ": stops just short of the wall";
        EXPECT_NEAR(stopped.y, 1.0f, kSlack) << what << ": the floor neither blocks nor lifts it";
        ASSERT_FALSE(heard.hits.empty()) << what;
        EXPECT_EQ(heard.hits.back().collider, &wall);
        EXPECT_NEAR(heard.hits.back().normal.x, -1.0f, 1e-3f);
        // The direction is that of the requested move, at length 1 whatever the step.
        EXPECT_EQ(heard.hits.back().moveDirection, Vec3(1, 0, 0));
        // The mover's foot starts exactly on the floor's top, yet walking level across it must not
        // count as running into it.
        EXPECT_EQ(std::count(heard.heard.begin(), heard.heard.end(), "hit:Floor"), 0) << what;

        // Half of this diagonal is blocked by the wall. The z half must come through whole: ten
        // steps of 1.5 make 15, still within the wall's reach of 20.
        step = Vec3(c.stepLength, 0, c.stepLength);
        for (int i = 0; i < 10; ++i) {
            w.steps(1);
            ASSERT_LE(wolf.object().transform().position().x, limit + kSlack) << what << " sliding, step " << i;
        }
        EXPECT_NEAR(wolf.object().transform().position().z, 10 * c.stepLength, 0.01f) << what << ": slides along";
    }
}

TEST(PhysicsMover, SlidesAlongASlantedWallAndStopsInACorner) {
    PhysicsWorld w;
    w.floor();
    engine::BoxCollider& slant = w.box("Slant", Vec3(4, 1, 0), Vec3(0.2f, 2, 40));
    slant.object().transform().setEulerAngles(Vec3(0, 45, 0));
    engine::CharacterMover& wolf = w.mover("Wolf", Vec3(0, 0, 0));
    for (int i = 0; i < 60; ++i) {
        wolf.move(Vec3(0.2f, 0, 0));
        w.steps(1);
    }
    const Vec3 p = wolf.object().transform().position();
    // The wall's face is the line x - z = 4 - 0.1 x sqrt 2 (turned 45 degrees about y).
    const float faceDistance = (4.0f - (p.x - p.z)) / std::sqrt(2.0f) - 0.1f;
    EXPECT_GE(faceDistance, kRadius - kSlack) << "never into the slanted wall";
    EXPECT_NEAR(p.y, 1.0f, kSlack);
    // Once in contact, each move of 0.2 leaves 0.1 along x and 0.1 along z, so the steps that
    // remain carry it more than 4 units along z. The sign is left open.
    EXPECT_GT(std::abs(p.z), 2.0f) << "the move into it turned into a slide along it";

    PhysicsWorld corner;
    corner.floor();
    // The inner faces of both walls are at 1.9, so the centre may reach 1.4 on either axis.
    corner.box("North", Vec3(0, 1, 2), Vec3(6, 2, 0.2f));
    corner.box("East", Vec3(2, 1, 0), Vec3(0.2f, 2, 6));
    engine::CharacterMover& stuck = corner.mover("Wolf", Vec3(0, 0, 0));
    for (int i = 0; i < 40; ++i) {
        // What is left of the move after sliding off one wall points into the other, so a slide
        // that did not test its own path would go through here.
        stuck.move(Vec3(0.25f, 0, 0.25f));
        corner.steps(1);
        const Vec3 q = stuck.object().transform().position();
        ASSERT_LE(q.x, 1.9f - kRadius + kSlack) << "step " << i;
        ASSERT_LE(q.z, 1.9f - kRadius + kSlack) << "step " << i;
    }
}

// Speeds for a wall and a mover approaching each other along x. With a mover speed of 0 the mover
// asks for no movement, so it can only be shifted by the wall.
struct PushCase {
    const char* what;
    float wallSpeed;    // per step, toward the mover
    float moverSpeed;   // per step, toward the wall
};

TEST(PhysicsMover, AKinematicWallMovingIntoTheMoverPushesItAhead) {
    for (const PushCase c : {PushCase{"standing", 0.05f, 0.0f}, PushCase{"walking into it", 0.05f, 0.1f},
                             PushCase{"fast wall", 0.3f, 0.0f}}) {
        PhysicsWorld w;
        w.floor();
        engine::BoxCollider& wall = w.box("Wall", Vec3(3, 1, 0), Vec3(0.5f, 2, 4));
        w.everyStep(wall.object(), [&](engine::SceneObject& o) { o.transform().translate(Vec3(-c.wallSpeed, 0, 0)); });
        engine::CharacterMover& wolf = w.mover("Wolf", Vec3(0, 0, 0));
        w.everyStep(wolf.object(), [&](engine::SceneObject&) { wolf.move(Vec3(c.moverSpeed, 0, 0)); });
        // Enough for contact in each case: the gap is 2.25, which the slow wall closes in 45
        // steps, leaving 15 in which it has to push.
        for (int i = 0; i < 60; ++i) {
            w.steps(1);
            const float wallFront = wall.object().transform().position().x - 0.25f;
            ASSERT_LE(wolf.object().transform().position().x, wallFront - kRadius + kSlack) << c.what << ", step " << i;
        }
        const float wallFront = wall.object().transform().position().x - 0.25f;
        // The check inside the loop would also accept a mover thrown far ahead; this one wants it
        // right against the wall.
        EXPECT_NEAR(wolf.object().transform().position().x, wallFront - kRadius, 0.01f) << c.what << ": pushed along";
        EXPECT_NEAR(wolf.object().transform().position().y, 1.0f, kSlack) << c.what << ": pushed straight back";
    }
}

TEST(PhysicsMover, TellsEachSolidColliderItRunsIntoOncePerMove) {
    PhysicsWorld w;
    w.floor();
    engine::SceneObject& crate = w.object("Crate", Vec3(2, 0.5f, 0));
    crate.addComponent<engine::BoxCollider>();
    w.body(crate);
    // Spans x from 0.5 to 1.5, right across the path to the crate, so a mover that counted
    // triggers would report a second hit or stop early.
    w.box("Zone", Vec3(1, 1, 0), Vec3(1, 2, 4), true);
    engine::CharacterMover& wolf = w.mover("Wolf", Vec3(0, 0, 0));
    auto& heard = w.listen(wolf.object());
    w.steps(20);

    wolf.move(Vec3(1.0f, 0, 0));
    // The hit is sent from inside the move call, so it can be read without running another step.
    ASSERT_EQ(heard.hits.size(), 1u) << "the crate, not the trigger nor the floor";
    const engine::MoverHit& hit = heard.hits[0];
    EXPECT_EQ(hit.object, &crate);
    EXPECT_EQ(hit.mover, &wolf);
    // Asserted because the push further down goes through this pointer.
    ASSERT_NE(hit.collider->attachedRigidBody(), nullptr);
    EXPECT_NEAR(hit.point.x, 1.5f, 0.01f);
    // The distance covered before the hit, not the distance asked for. The front starts at 0.5 and
    // the crate's face is at 1.5, less the skin.
    EXPECT_NEAR(hit.moveLength, 1.0f - wolf.skinWidth, 0.01f);
    EXPECT_LE(wolf.object().transform().position().x, 1.0f) << "a body blocks the mover like a wall";

    // What a push component does with the hit: the crate slides away.
    hit.collider->attachedRigidBody()->addImpulseAtPoint(Vec3(3, 0, 0), wolf.object().transform().position());
    w.steps(20);
    EXPECT_GT(crate.transform().position().x, 2.2f);
}

TEST(PhysicsMover, IsGroundedWhenStandingOnSomething) {
    PhysicsWorld w;
    w.floor();
    engine::CharacterMover& wolf = w.mover("Wolf", Vec3(0, 0, 0));
    w.steps(1);
    // Standing with the foot exactly at the floor's height counts as grounded, without a downward
    // move first.
    EXPECT_TRUE(wolf.isGrounded());
    wolf.move(Vec3(0, 1, 0));
    // No step is run in between, so the answer has to follow the mover's present position and not
    // a result kept from the last step.
    EXPECT_FALSE(wolf.isGrounded());
    // Asks for 3 down with only 1 unit of room, so the floor has to cut the move short.
    wolf.move(Vec3(0, -3, 0));
    EXPECT_NEAR(wolf.object().transform().position().y, 1.0f + wolf.skinWidth, kSlack) << "lands a skin above";
    EXPECT_TRUE(wolf.isGrounded());
}

TEST(PhysicsMover, WhenSwitchedOffItMovesFreely) {
    PhysicsWorld w;
    w.box("Wall", Vec3(2, 1, 0), Vec3(0.2f, 2, 4));
    engine::CharacterMover& wolf = w.mover("Wolf", Vec3(0, 0, 0));
    w.steps(1);
    wolf.setEnabled(false);
    w.steps(1);
    // Switched on, it would stop near 1.4, which is 2 - 0.1 - 0.5.
    wolf.move(Vec3(4, 0, 0));
    EXPECT_NEAR(wolf.object().transform().position().x, 4.0f, kSlack);
}

// A mover in a world built without physics is a wiring mistake: it stops
// with the missing system's name instead of moving through everything.
TEST(PhysicsMoverDeathTest, WithoutPhysicsItStopsNamingTheSystem) {
    // Built directly rather than through PhysicsWorld, whose constructor installs the physics.
    testing_support::TestWorld bare;
    engine::SceneObject& o = bare->createObject("Wolf");
    auto& loose = o.addComponent<engine::CharacterMover>();
    // The death check runs its statement in a child process, so the mover is still there for the
    // second check.
    EXPECT_DEATH(loose.move(Vec3(1, 2, 3)), "no physics system");
    EXPECT_DEATH((void)loose.isGrounded(), "no physics system");
}

}  // namespace
