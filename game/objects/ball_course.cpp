#include "game/objects/ball_course.h"

#include "engine/content/component_registry.h"
#include "engine/physics/rigid_body.h"
#include "engine/world/world.h"

namespace game {

void BallGoal::describe(engine::ClassBuilder<BallGoal>& d) {
    d.field("MadeIt", &BallGoal::MadeIt);
}

void BallCourse::describe(engine::ClassBuilder<BallCourse>& d) {
    d.field("fallHeight", &BallCourse::fallHeight);
}

void BallCourse::onSceneStart() {
    engine::SceneObject* ball = world().find("Sphere");
    if (!ball) {
        world().log().write("BallCourse: no ball \"Sphere\" to bring back when it falls");
        return;
    }
    ball_ = ball->ref();
    start_ = ball->transform().position();
}

// Stopped as well as moved, so the ball starts again at rest.
void BallCourse::onPhysicsStep() {
    engine::SceneObject* ball = ball_.get();
    // The limit itself still counts as on the course: with fallHeight -6, a ball at -6 rolls on
    // and one at -6.1 goes back.
    if (!ball || ball->transform().position().y >= fallHeight) return;
    ball->transform().setPosition(start_);
    if (auto* body = ball->getComponent<engine::RigidBody>()) {
        body->setVelocity({0, 0, 0});
        body->setAngularVelocity({0, 0, 0});
    }
    world().log().write("BallCourse: the ball fell off the course and is back at the start");
}

void BallGoal::onSceneStart() {
    if (MadeIt) MadeIt->setShown(false);
    else world().log().write("BallGoal: no panel set for MadeIt");
}

void BallGoal::onTriggerEntered(engine::Collider& other) {
    if (other.object().name() != "Sphere" || !MadeIt) return;
    MadeIt->setShown(true);
}

}  // namespace game
