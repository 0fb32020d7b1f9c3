// While every body sleeps and nothing moves, a step finds what the last one
// found without running the simulation: trigger overlaps stay and are told
// each step, and whatever moves, switches or pushes a body brings the full
// step back at once.
#include <gtest/gtest.h>

#include "tests/unit/physics_test_world.h"

namespace {

using physics_test::Notices;
using physics_test::PhysicsWorld;
using physics_test::Vec3;

// Shoves a body the wolf walks into, as the game's push does.
class Shove : public engine::Component {
public:
    void onMoverHit(const engine::MoverHit& hit) override {
        if (engine::RigidBody* body = hit.collider->attachedRigidBody()) body->addImpulse(hit.moveDirection * 2.0f);
    }
};

std::int64_t asleepSteps(PhysicsWorld& w) { return w.physics->counts().asleepSteps; }

// A ball at rest inside a trigger zone, both asleep, and a wolf standing
// clear of it.
struct RestingBall {
    PhysicsWorld w;
    engine::BoxCollider& zone;
    engine::SceneObject& ball;
    engine::RigidBody& rb;
    engine::CharacterMover& wolf;
    Notices& heard;

    RestingBall()
        : zone((w.floor(), w.box("Zone", Vec3(0, 1, 0), Vec3(4, 2, 4), true))),
          ball(w.object("Ball", Vec3(0, 0.5f, 0))),
          rb((ball.addComponent<engine::BoxCollider>(), w.body(ball))),
          wolf(w.mover("Wolf", Vec3(-6, 0, 0))),
          heard(w.listen(zone.object())) {
        w.steps(300);
        EXPECT_TRUE(rb.isSleeping());
        heard.heard.clear();
    }

    // Steps that are all expected to take the asleep path.
    void stepAsleep(int count) {
        const std::int64_t before = asleepSteps(w);
        w.steps(count);
        EXPECT_EQ(asleepSteps(w) - before, count);
    }
};

TEST(PhysicsAsleepStep, TriggerOverlapsStayToldEveryStepAndEndWhenSwitchedOff) {
    RestingBall s;
    s.stepAsleep(20);
    EXPECT_EQ(s.heard.count("stays:Ball"), 20);
    EXPECT_EQ(s.heard.heard.size(), 20u);

    s.heard.heard.clear();
    s.zone.setEnabled(false);
    s.w.steps(3);
    EXPECT_EQ(s.heard.heard, std::vector<std::string>{"left:Ball"});
    EXPECT_TRUE(s.rb.isSleeping());

    s.heard.heard.clear();
    s.zone.setEnabled(true);
    s.w.steps(3);
    EXPECT_EQ(s.heard.count("entered:Ball"), 1);
    EXPECT_EQ(s.heard.count("stays:Ball"), 2);

    s.heard.heard.clear();
    s.ball.getComponent<engine::BoxCollider>()->setEnabled(false);
    s.w.steps(2);
    EXPECT_EQ(s.heard.heard, std::vector<std::string>{"left:Ball"});
}

TEST(PhysicsAsleepStep, ASleepingBodyStillAnswersWhatIsAskedOfIt) {
    struct Case {
        const char* what;
        std::function<void(RestingBall&)> ask;
    };
    const Case cases[] = {
        {"a force", [](RestingBall& s) { s.rb.addForce(Vec3(400, 0, 0)); }},
        {"an impulse", [](RestingBall& s) { s.rb.addImpulse(Vec3(3, 0, 0)); }},
        {"a velocity", [](RestingBall& s) { s.rb.setVelocity(Vec3(3, 0, 0)); }},
        {"gravity switched off and a push", [](RestingBall& s) {
             s.rb.setUseGravity(false);
             s.rb.addImpulse(Vec3(0, 3, 0));
         }},
        {"the floor taken away", [](RestingBall& s) { s.w.world().find("Floor")->setShown(false); }},
    };
    for (const Case& c : cases) {
        RestingBall s;
        s.stepAsleep(30);
        c.ask(s);
        s.w.steps(20);
        EXPECT_GT(glm::length(s.ball.transform().position() - Vec3(0, 0.5f, 0)), 0.2f) << c.what;
    }
}

TEST(PhysicsAsleepStep, ASettingChangedWhileAsleepWakesTheBody) {
    RestingBall s;
    s.stepAsleep(30);
    s.rb.setMass(3.0f);
    s.w.steps(1);
    EXPECT_FALSE(s.rb.isSleeping());
}

TEST(PhysicsAsleepStep, TheWolfWalkingIntoASleepingTowerAfterAStillSpellTopplesIt) {
    PhysicsWorld w;
    w.floor();
    std::vector<engine::SceneObject*> pieces;
    for (int level = 0; level < 3; ++level) {
        engine::SceneObject& piece = w.object("Piece", Vec3(0, 0.5f + static_cast<float>(level), 0));
        piece.addComponent<engine::BoxCollider>();
        w.body(piece);
        pieces.push_back(&piece);
    }
    engine::CharacterMover& wolf = w.mover("Wolf", Vec3(-4, 0, 0));
    w.steps(300);
    const std::int64_t before = asleepSteps(w);
    w.steps(60);
    ASSERT_EQ(asleepSteps(w) - before, 60);

    wolf.object().addComponent<Shove>();
    w.everyStep(wolf.object(), [&wolf](engine::SceneObject&) { wolf.move(Vec3(0.08f, 0, 0)); });
    w.steps(120);
    EXPECT_GT(pieces[0]->transform().position().x, 0.3f);
    EXPECT_LT(pieces[2]->transform().position().y, 2.0f) << "the top piece fell";
}

}  // namespace
