// The rolling-ball controller on a ball with its rigid body: the move input
// pushes with 60 per unit of input, the wolf hangs one unit below the
// ball's centre in every step, also in the air, and turns towards the
// input; the stamina display and the results panel start as in a stage.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "game/objects/gravity_controller.h"
#include "tests/unit/objects_test_world.h"

namespace {

using objects_test::ObjectsWorld;
using objects_test::Vec3;

// The rolling-ball scene's objects: the screen the controller finds, the
// wolf model and the ball of mass 2 in the air, above the floor.
struct RollingBall {
    ObjectsWorld w;
    engine::SceneObject& wolf = w->createObject("Wolf");
    engine::SceneObject& ball = w->createObject("Sphere");
    engine::RigidBody& body = ball.addComponent<engine::RigidBody>();

    explicit RollingBall(bool gravity = false) {
        for (const char* name : {"StaminaM", "CoinT"}) w->createObject(name).addComponent<engine::UiText>().text = "x";
        w->createObject("Sring").addComponent<engine::UiImage>();
        for (const char* name : {"ClearFail", "Clear", "Fail", "NewSkin", "Gift", "Parent"}) w->createObject(name);
        wolf.addComponent<engine::Animator>("Wolf");
        ball.transform().setPosition(Vec3(0, 5, 10));
        ball.addComponent<engine::SphereCollider>();
        body.setMass(2);
        body.setUseGravity(gravity);
        ball.addComponent<game::GravityController>();
    }
    void stick(float x, float y) { engine::requireInputSystem(*w).devices().scripted().setMove({x, y}); }
    bool shown(const char* name) { return w->find(name) != nullptr; }
};

TEST(RollingBall, StartsWithFullStaminaAndTheResultsHidden) {
    RollingBall scene;
    scene.w.steps(1);
    const engine::UiText& stamina = *scene.w->find("StaminaM")->getComponent<engine::UiText>();
    EXPECT_EQ(stamina.text, "100");
    EXPECT_EQ(stamina.colour, (engine::Colour{0.9f, 0.9f, 0.9f, 1}));
    EXPECT_EQ(scene.w->find("Sring")->getComponent<engine::UiImage>()->colour, (engine::Colour{0.9f, 0.9f, 0.9f, 1}));
    EXPECT_EQ(scene.w->find("CoinT")->getComponent<engine::UiText>()->text, "");
    for (const char* panel : {"ClearFail", "Clear", "Fail", "NewSkin", "Gift"}) {
        EXPECT_FALSE(scene.shown(panel)) << panel;
    }
    EXPECT_TRUE(scene.shown("Wolf"));
}

class RollingBallPush : public testing::TestWithParam<engine::Vec2> {};

TEST_P(RollingBallPush, PushesWithSixtyPerUnitOfInput) {
    const engine::Vec2 input = GetParam();
    RollingBall scene;
    scene.stick(input.x, input.y);
    scene.w.steps(1);
    // A force through one step of 0.02 s on a mass of 2: 60 x input x 0.01.
    const Vec3 expected(input.x * 0.6f, 0, input.y * 0.6f);
    const Vec3 velocity = scene.body.velocity();
    EXPECT_NEAR(velocity.x, expected.x, 1e-4f);
    EXPECT_NEAR(velocity.y, 0.0f, 1e-4f);
    EXPECT_NEAR(velocity.z, expected.z, 1e-4f);
    scene.w.steps(1);
    EXPECT_NEAR(scene.body.velocity().x, 2 * expected.x, 1e-4f) << "every step again";
    EXPECT_EQ(scene.wolf.getComponent<engine::Animator>()->GetBool("isRun"), input != engine::Vec2(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Objects, RollingBallPush,
                         testing::Values(engine::Vec2(1, 0), engine::Vec2(0, 1), engine::Vec2(-0.6f, 0.8f),
                                         engine::Vec2(0.3f, -0.2f), engine::Vec2(0, 0)));

TEST(RollingBall, TheWolfHangsOneUnitBelowTheBallInEveryStepAlsoInTheAir) {
    RollingBall scene(true);
    scene.stick(0.5f, 1);
    for (int step = 0; step < 60; ++step) {
        // The wolf is carried in the controller's step, before the ball moves in that step.
        const Vec3 ball = scene.ball.transform().position();
        scene.w.steps(1);
        const Vec3 wolf = scene.wolf.transform().position();
        EXPECT_NEAR(wolf.x, ball.x, 1e-5f) << "step " << step;
        EXPECT_NEAR(wolf.y, ball.y - 1, 1e-5f) << "step " << step;
        EXPECT_NEAR(wolf.z, ball.z, 1e-5f) << "step " << step;
    }
    EXPECT_LT(scene.ball.transform().position().y, 4.0f) << "the ball fell meanwhile";
}

TEST(RollingBall, TheWolfTurnsTowardsTheInputAndKeepsItsFacingWithout) {
    RollingBall scene;
    scene.stick(1, 0);
    scene.w.steps(1);
    const float firstTurn = glm::degrees(std::acos(glm::dot(scene.wolf.transform().forward(), Vec3(0, 0, 1))));
    EXPECT_NEAR(firstTurn, 18.0f, 0.1f) << "a fifth of the way from +z to +x in one step";
    scene.w.steps(60);
    EXPECT_NEAR(glm::dot(scene.wolf.transform().forward(), Vec3(1, 0, 0)), 1.0f, 1e-3f);

    scene.stick(0, 0);
    const Vec3 facing = scene.wolf.transform().forward();
    scene.w.steps(30);
    EXPECT_NEAR(glm::dot(scene.wolf.transform().forward(), facing), 1.0f, 1e-5f);
}

}  // namespace
