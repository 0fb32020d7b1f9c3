// Triggers: overlaps are diffed after each physics step into entered, stays
// and left, told to both sides; only pairs with a rigid body or a mover on
// one side count; hiding, switching off or destroying ends an overlap with
// a left notice.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/unit/physics_test_world.h"

namespace {

using engine::Vec3;
using physics_test::Notices;
using physics_test::PhysicsWorld;

// A zone 2 wide around x = 5 and a wolf walking through it 0.1 per step.
struct Pass {
    // Members are built in this order, and the references below are bound to things created in
    // this world, so it has to stay first.
    PhysicsWorld w;
    engine::BoxCollider& zone = w.box("Zone", Vec3(5, 1, 0), Vec3(2, 2, 2), true);
    Notices& zoneHeard = w.listen(zone.object());
    // The start of 0.05 keeps every position half a step away from the zone's borders at 3.5 and
    // 6.5, so rounding cannot change the number of steps inside.
    engine::CharacterMover& wolf = w.mover("Wolf", Vec3(0.05f, 0, 0));
    Notices& wolfHeard = w.listen(wolf.object());
    // A test clears this to hold the wolf where it is, so that whatever ends the overlap
    // afterwards is not its walking.
    bool walking = true;

    Pass() {
        // The function keeps a pointer to this object, so a Pass must stay where it was built and
        // not be copied or moved.
        w.everyStep(wolf.object(), [this](engine::SceneObject&) {
            if (walking) wolf.move(Vec3(0.1f, 0, 0));
        });
    }
};

TEST(PhysicsTriggers, APassThroughAVolumeIsEnteredStayedInAndLeft) {
    Pass pass;
    // Takes the wolf to about 10.05, well past the zone, so the whole series of notices is
    // complete.
    pass.w.steps(100);
    // The capsule (radius 0.5) overlaps the zone from x 3.5 to 6.5: at 30 of its positions.
    for (auto [heard, other] : {std::pair{&pass.zoneHeard, "Wolf"}, std::pair{&pass.wolfHeard, "Zone"}}) {
        const std::string name = other;
        EXPECT_EQ(heard->count("entered:" + name), 1) << "told to " << other;
        // One less than the 30 positions inside, since the first of them is told as entered.
        EXPECT_EQ(heard->count("stays:" + name), 29);
        EXPECT_EQ(heard->count("left:" + name), 1);
        ASSERT_FALSE(heard->heard.empty());
        EXPECT_EQ(heard->heard.front(), "entered:" + name);
        EXPECT_EQ(heard->heard.back(), "left:" + name);
    }
}

TEST(PhysicsTriggers, AKinematicBodySetsOffATriggerWhereMovedSceneryDoesNot) {
    for (const bool withBody : {true, false}) {
        PhysicsWorld w;
        auto& zone = w.box("Zone", Vec3(0, 0, 0), Vec3(2, 2, 2), true);
        auto& zoneHeard = w.listen(zone.object());
        auto& sweeper = w.box("Sweeper", Vec3(-4, 0, 0), Vec3(1, 1, 1));
        // The only difference between the two runs; the collider and its movement are the same.
        if (withBody) w.body(sweeper.object()).setIsKinematic(true);
        w.everyStep(sweeper.object(), [](engine::SceneObject& o) { o.transform().translate(Vec3(0.2f, 0, 0)); });
        // The sweeper goes from -4 to 4 and overlaps the zone between -1.5 and 1.5, so it has left
        // again by the end.
        w.steps(40);
        const int expected = withBody ? 1 : 0;
        EXPECT_EQ(zoneHeard.count("entered:Sweeper"), expected) << (withBody ? "kinematic body" : "scenery");
        EXPECT_EQ(zoneHeard.count("left:Sweeper"), expected);
    }
}

TEST(PhysicsTriggers, EachColliderOfABodyIsToldApart) {
    PhysicsWorld w;
    w.floor();
    // Covers x from 0.5 to 1.5, where the right ball comes down, and stays clear of the left one
    // at -1.
    auto& zone = w.box("Zone", Vec3(1, 0.5f, 0), Vec3(1, 1, 1), true);
    auto& zoneHeard = w.listen(zone.object());
    // A dumbbell: two balls on one body; only the right one lands in the zone.
    engine::SceneObject& bell = w.object("Bell", Vec3(0, 2, 0));
    auto& left = bell.addComponent<engine::SphereCollider>();
    left.center = Vec3(-1, 0, 0);
    left.radius = 0.3f;
    auto& right = bell.addComponent<engine::SphereCollider>();
    right.center = Vec3(1, 0, 0);
    right.radius = 0.3f;
    w.body(bell);
    // Both balls belong to one object and so share its name; only the collider's address tells
    // which of them came in.
    struct WhichSide : engine::Component {
        const engine::Collider* entered = nullptr;
        void onTriggerEntered(engine::Collider& other) override { entered = &other; }
    };
    auto& which = zone.object().addComponent<WhichSide>();
    w.steps(100);
    EXPECT_NEAR(bell.transform().position().y, 0.3f, 0.02f) << "rests on both balls";
    EXPECT_EQ(zoneHeard.count("entered:Bell"), 1);
    EXPECT_EQ(which.entered, &right);
}

TEST(PhysicsTriggers, ACoinTakenWhenEnteredIsGoneWithALeftNotice) {
    PhysicsWorld w;
    // The coins share one name, so the lookup at the end gives null only when none of them is
    // left.
    for (int i = 0; i < 3; ++i) w.box("coin", Vec3(2.0f + 2.0f * static_cast<float>(i), 1, 0), Vec3(0.5f), true);
    engine::CharacterMover& wolf = w.mover("Wolf", Vec3(0, 0, 0));
    auto& heard = w.listen(wolf.object());
    struct Taker : engine::Component {
        int taken = 0;
        void onTriggerEntered(engine::Collider& other) override {
            ++taken;
            // Destroys the other side from within its own notice. The coin has to remain readable
            // until its left notice, because the listener takes its name from it.
            world().destroy(other.object());
        }
    };
    auto& taker = wolf.object().addComponent<Taker>();
    w.everyStep(wolf.object(), [&](engine::SceneObject&) { wolf.move(Vec3(0.1f, 0, 0)); });
    // The wolf walks 8 units, past the last coin at 6.
    w.steps(80);
    EXPECT_EQ(taker.taken, 3);
    EXPECT_EQ(w.world().find("coin"), nullptr);
    EXPECT_EQ(heard.count("left:coin"), 3);
    EXPECT_EQ(heard.count("stays:coin"), 0) << "gone before the next step";
}

TEST(PhysicsTriggers, ABodyAsleepInsideAVolumeStaysEveryStep) {
    PhysicsWorld w;
    w.floor();
    auto& zone = w.box("Zone", Vec3(0, 1, 0), Vec3(4, 2, 4), true);
    auto& zoneHeard = w.listen(zone.object());
    engine::SceneObject& ball = w.object("Ball", Vec3(0, 4, 0));
    ball.addComponent<engine::SphereCollider>();
    engine::RigidBody& rb = w.body(ball);
    w.steps(300);
    ASSERT_TRUE(rb.isSleeping());
    EXPECT_EQ(zoneHeard.count("entered:Ball"), 1);
    // The number so far depends on how long the fall took, so only the increase over the next
    // steps is checked.
    const int before = zoneHeard.count("stays:Ball");
    w.steps(10);
    // The ball does not move in these steps, so an overlap has to be kept up for sleeping bodies
    // and not only for those that moved.
    EXPECT_EQ(zoneHeard.count("stays:Ball"), before + 10);
    EXPECT_EQ(zoneHeard.count("left:Ball"), 0);
}

TEST(PhysicsTriggers, SceneryNeverSetsOffATrigger) {
    PhysicsWorld w;
    auto& zone = w.box("Zone", Vec3(0, 0, 0), Vec3(4, 4, 4), true);
    // Overlaps the first zone, which covers two triggers lying in each other as well as solid
    // scenery in a trigger.
    auto& otherZone = w.box("OtherZone", Vec3(1, 0, 0), Vec3(4, 4, 4), true);
    auto& block = w.box("Block", Vec3(0, 0, 0), Vec3(1, 1, 1));
    auto& sweeper = w.box("Sweeper", Vec3(-6, 0, 0), Vec3(1, 1, 1));
    w.everyStep(sweeper.object(), [](engine::SceneObject& o) { o.transform().translate(Vec3(0.2f, 0, 0)); });
    std::vector<Notices*> all = {&w.listen(zone.object()), &w.listen(otherZone.object()), &w.listen(block.object()),
                                 &w.listen(sweeper.object())};
    w.steps(60);
    // Shows that the sweeper really crossed, as empty lists would mean nothing if it had stood
    // still.
    EXPECT_GT(sweeper.object().transform().position().x, 5.0f) << "moved through both zones";
    for (const Notices* heard : all) EXPECT_THAT(heard->heard, testing::IsEmpty()) << heard->object().name();
    // Such pairs are not even kept as overlaps, rather than kept and left untold.
    EXPECT_EQ(w.physics->counts().triggerOverlaps, 0u);
}

TEST(PhysicsTriggers, HidingEndsAnOverlapWithALeftNoticeAndShowingEntersAgain) {
    Pass pass;
    pass.w.steps(50);  // the wolf stands at 5.05, inside
    pass.walking = false;
    ASSERT_EQ(pass.zoneHeard.count("entered:Wolf"), 1);
    // Emptied so that the exact sequences below hold only what the hiding and showing cause.
    pass.zoneHeard.heard.clear();
    pass.wolfHeard.heard.clear();

    pass.wolf.object().setShown(false);
    pass.w.steps(3);
    // Three steps give a single left notice, so an ended overlap is not reported again.
    EXPECT_THAT(pass.zoneHeard.heard, testing::ElementsAre("left:Wolf"));
    EXPECT_THAT(pass.wolfHeard.heard, testing::IsEmpty()) << "a hidden object hears nothing";

    pass.wolf.object().setShown(true);
    pass.w.steps(2);
    // The list still holds the earlier left notice. The two new steps add one entered and one
    // stays, as on a first arrival.
    EXPECT_THAT(pass.zoneHeard.heard, testing::ElementsAre("left:Wolf", "entered:Wolf", "stays:Wolf"));
}

TEST(PhysicsTriggers, SwitchingATriggerOffEndsItsOverlaps) {
    Pass pass;
    pass.w.steps(50);
    pass.walking = false;
    pass.wolfHeard.heard.clear();
    pass.zone.setEnabled(false);
    pass.w.steps(3);
    // Unlike the hidden wolf of the test before, the wolf here is still shown, so it is told.
    EXPECT_THAT(pass.wolfHeard.heard, testing::ElementsAre("left:Zone"));
    pass.zone.setEnabled(true);
    pass.w.steps(2);
    EXPECT_THAT(pass.wolfHeard.heard, testing::ElementsAre("left:Zone", "entered:Zone", "stays:Zone"));
}

TEST(PhysicsTriggers, DestroyingAVolumeTellsTheOtherSideBeforeItGoes) {
    Pass pass;
    pass.w.steps(50);
    pass.walking = false;
    pass.wolfHeard.heard.clear();
    // The zone's listener belongs to the object destroyed here, so from now on this test reads the
    // wolf's list only.
    pass.w.world().destroy(pass.zone.object());
    pass.w.steps(3);
    // The entry holds the zone's name, which the listener reads from the zone while being told.
    EXPECT_THAT(pass.wolfHeard.heard, testing::ElementsAre("left:Zone"));
    EXPECT_EQ(pass.w.physics->counts().triggerOverlaps, 0u);
}

TEST(PhysicsTriggers, ATriggerThatComponentsMoveFindsWhatItReaches) {
    PhysicsWorld w;
    engine::CharacterMover& wolf = w.mover("Wolf", Vec3(0, 0, 0));
    auto& wolfHeard = w.listen(wolf.object());
    auto& door = w.box("Door", Vec3(-5, 1, 0), Vec3(1, 2, 1), true);
    // The wolf stands still throughout, so the overlap has to be found from the movement of the
    // trigger.
    w.everyStep(door.object(), [](engine::SceneObject& o) { o.transform().translate(Vec3(0.25f, 0, 0)); });
    w.steps(40);  // passes the wolf, from x -5 to 5
    EXPECT_EQ(wolfHeard.count("entered:Door"), 1);
    EXPECT_EQ(wolfHeard.count("left:Door"), 1);
    // The door overlaps the wolf from about x -1 to 1. It stops exactly on those borders, where
    // rounding decides, so the number of steps inside is left open.
    EXPECT_GT(wolfHeard.count("stays:Door"), 0);
}

}  // namespace
